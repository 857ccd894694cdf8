/*
 * Checks that a DrawnThenHidden hides its pop-up at the window's next update, or after a time
 * limit if none arrives, and leaves it alone if destroyed earlier. Each test first waits for a
 * real paint, then compares later paint counts with that baseline.
 */
#include "pelquin/platform/DrawnThenHidden_p.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

using pelquin::DrawnThenHidden;

// A pop-up that counts its paints.
class Popup : public QWidget
{
public:
    Popup() : QWidget(nullptr, Qt::ToolTip) { resize(80, 30); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Swallows a window's update requests, as from a compositor that never answers a frame.
class NoAnswer : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning true ends the event's delivery, so neither the filters installed before nor
        // the window receive it.
        return event->type() == QEvent::UpdateRequest;
    }
};

void ShowPainted(Popup &popup)
{
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup.paints > 0; }));
}

TEST(DrawnThenHidden, hidesAtTheWindowsNextUpdateAndDrawsNothingMeanwhile)
{
    Popup popup;
    ShowPainted(popup);
    const int paints = popup.paints;
    DrawnThenHidden hiding(popup);
    EXPECT_TRUE(popup.isVisible()); // not before the update comes
    // Asks for a repaint while hiding is pending; the unchanged count below shows that it drew
    // nothing.
    popup.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return hiding.Hidden(); }));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(popup.paints, paints);
    EXPECT_TRUE(popup.updatesEnabled());
}

TEST(DrawnThenHidden, destroyedBeforeLeavesThePopupShownAndDrawing)
{
    Popup popup;
    ShowPainted(popup);
    const int paints = popup.paints;
    {
        // The inner scope destroys the object before any event is processed, so the update below
        // finds it gone.
        const DrawnThenHidden hiding(popup);
        EXPECT_FALSE(hiding.Hidden());
    }
    popup.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.paints > paints; }));
    EXPECT_TRUE(popup.isVisible());
}

TEST(DrawnThenHidden, hidesAfterAWhileWhereNoUpdateComes)
{
    Popup popup;
    ShowPainted(popup);
    DrawnThenHidden hiding(popup);
    NoAnswer noAnswer; // a filter installed later sees the events first
    popup.windowHandle()->installEventFilter(&noAnswer);
    // Waits for several times the limit, so that a slow machine does not fail the test.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return hiding.Hidden(); }, 4 * DrawnThenHidden::LongestWaitMs));
    EXPECT_FALSE(popup.isVisible());
}

} // namespace
