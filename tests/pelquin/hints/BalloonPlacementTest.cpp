/*
 * Checks that the pop-up window stays inside the screen while its stem tip lands exactly on the
 * pointer, with each row giving a pointer position, the expected window and the two flip flags.
 */
#include "pelquin/hints/BalloonPlacement_p.h"

#include "support/RowName.h"

#include <gtest/gtest.h>

namespace {

const QRect Screen(0, 0, 800, 600);
const QSize Body(100, 40); // with a 12 px stem the pop-up is 100 x 52

struct Placement
{
    const char *what;
    QPoint pointer;
    QRect window;
    bool above, stemRight;
    friend void PrintTo(const Placement &row, std::ostream *out) { *out << row.what; }
};

class BalloonPlacementRow : public testing::TestWithParam<Placement>
{
};

TEST_P(BalloonPlacementRow, stemTouchesThePointerAndFlipsAtScreenEdges)
{
    const Placement &c = GetParam();
    const auto placed = pelquin::PlaceBalloon(c.pointer, Body, Screen, 12, 18);
    EXPECT_EQ(placed.window, c.window);
    EXPECT_EQ(placed.above, c.above);
    EXPECT_EQ(placed.stemRight, c.stemRight);
    EXPECT_TRUE(Screen.contains(placed.window));
    // The stem tip is relative to the window: in the corner row it must be (795, 590) - (700, 538)
    // = (95, 52).
    EXPECT_EQ(placed.window.topLeft() + placed.stemTip, c.pointer);
}

// The window normally starts 18 px left of the pointer, 400 - 18 = 382. At x 780 it would end at
// 862, so the stem moves to the right side: 780 - (100 - 18) = 698. At 795 that gives 713, still
// too far, and the window is held at 800 - 100 = 700.
INSTANTIATE_TEST_SUITE_P(
    Pointers, BalloonPlacementRow,
    testing::Values(Placement{"in the middle", {400, 300}, {382, 300, 100, 52}, false, false},
                    Placement{"near the right edge", {780, 300}, {698, 300, 100, 52}, false, true},
                    Placement{"near the bottom edge", {400, 590}, {382, 538, 100, 52}, true, false},
                    Placement{"in the bottom right corner, kept on screen",
                              {795, 590},
                              {700, 538, 100, 52},
                              true,
                              true},
                    Placement{"at the left edge", {2, 10}, {0, 10, 100, 52}, false, false}),
    support::RowNamed());

} // namespace
