#include "pelquin/platform/PointerTracker_p.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QEnterEvent>

namespace {

// Where the cursor's position is updated on motion only (Wayland), a pointer that jumped onto a
// control is where its Enter event says; once the cursor moves, it is where the cursor is.
TEST(PointerTracker, thePointerIsWhereItEnteredUntilTheCursorMoves)
{
    QCursor::setPos(5, 5);
    const QPointF enteredAt(40, 30);
    pelquin::PointerTracker tracker;
    tracker.Entered(QEnterEvent(QPointF(2, 3), QPointF(2, 3), enteredAt));
    EXPECT_EQ(tracker.Position(), QPoint(40, 30));

    QCursor::setPos(200, 100);
    EXPECT_EQ(tracker.Position(), QPoint(200, 100));
}

} // namespace
