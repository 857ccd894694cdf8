/*
 * Checks where PlaceBalloon puts a hint window and its stem, in mid-screen and at the edges.
 */
#include "components/hints/BalloonPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(BalloonPlacement, stemTouchesThePointerAndFlipsAtScreenEdges)
{
    const QRect screen(0, 0, 800, 600);
    const QSize body(100, 40); // with a 12 px stem the pop-up is 100 x 52
    // The stem stands 18 px in from one side: pointer x 400 gives left 400 - 18 = 382. At 780 the
    // body would reach 862, past 800, so the stem goes right and left is 780 - 82 = 698.
    const struct
    {
        const char *where;
        QPoint pointer;
        QRect window;
        bool above, stemRight;
    } cases[] = {
        {"middle", {400, 300}, {382, 300, 100, 52}, false, false},
        {"near the right edge", {780, 300}, {698, 300, 100, 52}, false, true},
        {"near the bottom edge", {400, 590}, {382, 538, 100, 52}, true, false},
        {"bottom right corner", {795, 590}, {700, 538, 100, 52}, true, true}, // kept on screen
        {"left edge", {2, 10}, {0, 10, 100, 52}, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        const auto placed = components::PlaceBalloon(c.pointer, body, screen, 12, 18);
        EXPECT_EQ(placed.window, c.window);
        EXPECT_EQ(placed.above, c.above);
        EXPECT_EQ(placed.stemRight, c.stemRight);
        EXPECT_TRUE(screen.contains(placed.window));
        // Holds even where the window was pushed back on screen.
        EXPECT_EQ(placed.window.topLeft() + placed.stemTip, c.pointer);
    }
}

} // namespace
