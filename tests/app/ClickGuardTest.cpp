/*
 * Clicks the main window's two buttons under a fixed clock and checks that an attempt too soon
 * after the last one on the same button gets the notice box instead of its action. A table row
 * supplies the attempts; the loop sets the clock, clicks, and compares the grid's row count and
 * the dialogs seen before and after. The dialogs are modal, so the watcher must stand before the
 * click, which returns once the box is closed.
 */
#include "support/ClassicStyle.h"
#include "support/FixedClock.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"
#include "support/RowName.h"
#include "support/UserInput.h"

#include "pelquin/application/TApplication.h"

#include <QStyleFactory>
#include <QTest>

namespace {

using pelquin::EncodeMoment;

const pelquin::Moment Start = EncodeMoment({2026, 12, 15, 10, 0, 0, 0});

// Either is for an interval of exactly one second, where the binary fraction of a day may round to
// either side; the other checks still run whichever way it goes.
enum class Outcome { Pass, Refused, Either };

struct Attempt
{
    int button;     // 1 or 2
    double seconds; // after the first attempt
    Outcome expected;
};

struct GuardCase
{
    const char *what;
    std::vector<Attempt> attempts;
    friend void PrintTo(const GuardCase &row, std::ostream *out) { *out << row.what; }
};

// Each attempt's result, read off what the user sees: a new line (Button1), the task dialog
// (Button2), or the notice box.
class ClickGuard : public testing::Test
{
protected:
    void SetUp() override { form = OpenMainWindow(); }

    // Only the text decides, so a notice with a wrong icon or title still counts as one and then
    // fails in ExpectNotice.
    static bool IsNotice(const ModalWatcher::Seen &seen)
    {
        return seen.text == QStringLiteral("Double-clicking not allowed");
    }

    void ExpectNotice(const ModalWatcher::Seen &seen)
    {
        EXPECT_EQ(seen.title, QStringLiteral("Notice!"));
        EXPECT_EQ(seen.icon, QMessageBox::Information);
        EXPECT_EQ(seen.className, QStringLiteral("QMessageBox"));
        // No owner, the whole program blocked, and kept above the window it was asked from.
        EXPECT_FALSE(seen.owned);
        EXPECT_EQ(seen.modality, Qt::ApplicationModal);
        EXPECT_EQ(seen.standsAbove, QStringLiteral("frmPelquinMagicMain"));
    }

    std::unique_ptr<TfrmPelquinMagicMain> form;
};

// WithParamInterface rather than TestWithParam, which would bring in testing::Test a second time
// beside the one ClickGuard derives from.
class ClickGuardRow : public ClickGuard, public testing::WithParamInterface<GuardCase>
{
};

TEST_P(ClickGuardRow, refusesAClickWithinOneWholeSecondOfTheLastAttempt)
{
    form->cmbDateStuff->setCurrentIndex(6);
    FixedClock clock(Start);
    // A notice box left open for a while must not shift the next interval.
    ModalWatcher watcher([&](QWidget *dialog) {
        // A refusal at 0.9 s thus has its box open until 1.7 s; the click at 1.901 s passes only
        // if the interval runs from the attempt, not from the closing.
        clock.advanceSeconds(0.8);
        ModalWatcher::PressOk(dialog);
    });
    for (const Attempt &attempt : GetParam().attempts) {
        // Set from Start each time, which discards the seconds the watcher added; moments count in
        // days, hence the division.
        clock.set(Start + attempt.seconds / pelquin::SecondsPerDay);
        const int rowsBefore = form->StringGrid1->RowCount();
        const std::size_t shownBefore = watcher.seen().size();
        QTest::mouseClick(attempt.button == 1 ? form->Button1 : form->Button2, Qt::LeftButton);

        // The count must have grown as well: in the row 0, 0.9, 1.901 the last box seen is still
        // the old notice when the third click passes.
        const bool refused = watcher.seen().size() > shownBefore && IsNotice(watcher.seen().back());
        if (refused) {
            ExpectNotice(watcher.seen().back());
        } else if (attempt.button == 2) {
            ASSERT_EQ(watcher.seen().size(), shownBefore + 1) << "no dialog";
        }
        if (attempt.button == 1) {
            EXPECT_EQ(form->StringGrid1->RowCount(), rowsBefore + (refused ? 0 : 1));
        } else if (!refused) {
            EXPECT_EQ(watcher.seen().back().className, QStringLiteral("pelquin::TTaskDialog"));
        }
        if (attempt.expected != Outcome::Either) {
            EXPECT_EQ(refused, attempt.expected == Outcome::Refused)
                << "at " << attempt.seconds << " s";
        }
    }
}

// The interval runs from the last attempt, refused or not: with clicks at 0, 0.6 and 1.2 s the
// third is 1.2 s after the accepted one but 0.6 s after the refused one. In the last row Button1
// is tried again after 0.5 s and Button2 after 0.4 s, each counted from its own moment.
INSTANTIATE_TEST_SUITE_P(
    Attempts, ClickGuardRow,
    testing::Values(
        GuardCase{"the first click after start-up passes", {{1, 0, Outcome::Pass}}},
        GuardCase{"a click 0.9 s later is refused",
                  {{1, 0, Outcome::Pass}, {1, 0.9, Outcome::Refused}}},
        GuardCase{"a click 1.001 s later passes",
                  {{1, 0, Outcome::Pass}, {1, 1.001, Outcome::Pass}}},
        GuardCase{"a click exactly 1.000 s later may go either way",
                  {{1, 0, Outcome::Pass}, {1, 1.0, Outcome::Either}}},
        GuardCase{"three attempts 0.6 s apart refuse the last two",
                  {{1, 0, Outcome::Pass}, {1, 0.6, Outcome::Refused}, {1, 1.2, Outcome::Refused}}},
        GuardCase{"a click 1.001 s after a refused attempt passes",
                  {{1, 0, Outcome::Pass}, {1, 0.9, Outcome::Refused}, {1, 1.901, Outcome::Pass}}},
        GuardCase{"a clock set back an hour lets the click pass",
                  {{1, 0, Outcome::Pass}, {1, -3600, Outcome::Pass}}},
        GuardCase{"each button keeps its own moment",
                  {{1, 0, Outcome::Pass},
                   {2, 0.2, Outcome::Pass},
                   {1, 0.5, Outcome::Refused},
                   {2, 0.6, Outcome::Refused}}}),
    support::RowNamed());

// The clock stands still, so both clicks fall on the same moment. The grid starts with two rows
// and one new line makes three.
TEST_F(ClickGuard, aQuickDoubleClickAddsOneLineThenShowsTheNoticeOnce)
{
    form->cmbDateStuff->setCurrentIndex(6);
    FixedClock clock(Start);
    ModalWatcher watcher;
    DoubleClick(form->Button1);
    EXPECT_EQ(form->StringGrid1->RowCount(), 3);
    ASSERT_EQ(watcher.seen().size(), 1u);
    ExpectNotice(watcher.seen().front());
}

TEST_F(ClickGuard, enterOnTheFocusedButtonAtStartUpGoesThroughTheGuard)
{
    form->cmbDateStuff->setCurrentIndex(6);
    ASSERT_EQ(QApplication::focusWidget(), form->Button1);
    FixedClock clock(Start);
    ModalWatcher watcher;
    QTest::keyClick(form->Button1, Qt::Key_Return);
    EXPECT_EQ(form->StringGrid1->RowCount(), 3);
    // The key press records the moment as a mouse click does; without it the second press, 0.5 s
    // later, would add a fourth row.
    EXPECT_EQ(form->Button1->LastClickTime, Start);
    clock.advanceSeconds(0.5);
    QTest::keyClick(form->Button1, Qt::Key_Return);
    EXPECT_EQ(form->StringGrid1->RowCount(), 3);
    ASSERT_EQ(watcher.seen().size(), 1u);
    ExpectNotice(watcher.seen().front());
}

TEST(ClickGuardClassicStyle, everyTaskDialogClickEndsInTheErrorReportNeverTheNotice)
{
    ClassicStyle classic;
    auto form = OpenMainWindow();
    FixedClock clock(Start);
    ModalWatcher watcher;
    // Clicks 0.1 s apart would meet the notice from the second on if the failed dialog had left
    // its moment behind; LastClickTime is still ZeroMoment at the end.
    for (int i = 0; i < 5; ++i) {
        clock.advanceSeconds(0.1);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
    }
    ASSERT_EQ(watcher.seen().size(), 5u);
    for (const auto &seen : watcher.seen()) {
        EXPECT_EQ(seen.text, QStringLiteral("TTaskDialog requires themes to be enabled."));
        EXPECT_EQ(seen.title, pelquin::Application->Title());
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
    }
    EXPECT_EQ(form->Button2->LastClickTime, pelquin::ZeroMoment);
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
