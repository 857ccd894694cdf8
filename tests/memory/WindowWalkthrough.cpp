#include "pelquin/hints/TBalloonHint_p.h"
#include "support/FixedClock.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"
#include "support/UserInput.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

// Run under valgrind by scripts/memcheck: one pass through everything the window can do, so a
// leak or a bad access anywhere in it shows up.
namespace {

void Click(QWidget *widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void ExpandDetailsThenCancel(QWidget *dialog)
{
    if (auto *expander = dialog->findChild<QToolButton *>()) {
        Click(expander);
        Click(expander);
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
}

TEST(WindowWalkthrough, everyControlOnceThenClose)
{
    auto form = OpenMainWindow();
    FixedClock clock(pelquin::EncodeMoment({2026, 12, 15, 9, 30, 0, 0}));
    auto later = [&clock] { clock.advanceSeconds(2); };

    // Every entry of the drop-down list, picked from the keyboard, added to the list.
    for (int entry = 0; entry < 7; ++entry) {
        form->cmbDateStuff->setFocus();
        QTest::keyClick(form->cmbDateStuff, Qt::Key_Down);
        later();
        Click(form->Button1);
    }
    Click(form->CheckBox1);
    later();
    Click(form->Button1);
    EXPECT_EQ(form->StringGrid1->Cell(0, 9), QStringLiteral("checked"));

    form->TrackBar1->setFocus();
    for (Qt::Key key : {Qt::Key_End, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageUp})
        QTest::keyClick(form->TrackBar1, key);
    EXPECT_EQ(form->ProgressBar1->value(), 20);

    Click(form->LabeledEdit1);
    QTest::keyClicks(form->LabeledEdit1, QStringLiteral("typed"));
    Click(form->StringGrid1->viewport(), QPoint(40, 60));
    Click(form->LinkLabel1, QPoint(form->LinkLabel1->width() - 10, 6));

    // A balloon up, replaced by the next control's, then gone (on leaving, or at the latest when
    // its time is up). The waits are long because valgrind slows everything down.
    const int generous = 30'000;
    QTest::mouseMove(form->Button2, QPoint(10, 10));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return BalloonData(*form->BalloonHint1).opacity == 1.0; }, generous));
    QTest::mouseMove(form->CheckBox1, QPoint(10, 8));
    QTest::mouseMove(form.get(), QPoint(250, 60));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->BalloonHint1->isVisible(); }, generous));

    {
        ModalWatcher watcher(ExpandDetailsThenCancel);
        later();
        Click(form->Button2);
        ASSERT_EQ(watcher.seen().size(), 1u);
    }
    {
        ModalWatcher watcher;
        later();
        DoubleClick(form->Button1);
        ASSERT_EQ(watcher.seen().size(), 1u);
        EXPECT_EQ(watcher.seen().front().text, QStringLiteral("Double-clicking not allowed"));
    }
    EXPECT_EQ(form->StringGrid1->RowCount(), 11);
    EXPECT_TRUE(form->close());
}

} // namespace
