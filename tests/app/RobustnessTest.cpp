/*
 * Strains the main window's two buttons under a clock the tests control: clicks around the
 * one-second limit, a very long grid, jumps of the wall clock and a handler that raises. A test
 * sets the clock first and clicks afterwards, because the time is read during the click. A click
 * that comes too soon is refused with a notice, so the windows ModalWatcher sees tell refused
 * clicks from accepted ones. The grid's row count and texts then show that accepted clicks on the
 * first button added their line and refused ones added nothing.
 */
#include "support/ClassicStyle.h"
#include "support/FixedClock.h"
#include "support/MainWindowFixture.h"
#include "support/ModalWatcher.h"
#include "support/ScopedTimeZone.h"

#include "app/uEntryLines.h"

#include <QTest>

#include <chrono>
#include <cmath>
#include <random>

namespace {

using pelquin::EncodeMoment;
using Robustness = MainWindowFixture;

// A moment counts in days, so the tests add milliseconds divided by MillisecondsPerDay.
const pelquin::Moment Start = EncodeMoment({2026, 12, 15, 10, 0, 0, 0});

// Either leaves the outcome unchecked; the test then goes by what the click really did.
enum class Outcome { Refused, Passes, Either };

// The whole-seconds rule in whole milliseconds, the clock's resolution: below a second apart is
// refused, from 1001 ms on passes, and exactly a second may go either way.
Outcome Expected(long long gapMs)
{
    if (gapMs < 1000)
        return Outcome::Refused;
    return gapMs == 1000 ? Outcome::Either : Outcome::Passes;
}

TEST_F(Robustness, tenThousandActivationsAroundTheOneSecondBoundary)
{
    form().cmbDateStuff->setCurrentIndex(3); // milliseconds today: every line differs
    FixedClock clock(Start);
    int notices = 0;
    ModalWatcher watcher([&](QWidget *dialog) {
        // Only the refusal is counted. An accepted click on Button2 opens a window too, and Escape
        // closes both kinds.
        notices += dialog->windowTitle() == QStringLiteral("Notice!");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });

    // The fixed seed repeats the same gaps on each run, so a failing attempt can be found again.
    std::mt19937 generator(20261215);
    std::uniform_int_distribution<long long> intervalMs(950, 1050);
    std::vector<QString> expectedLines;
    // Runs on across both buttons: 20,000 gaps of at most 1.05 s make less than 6 hours, so from
    // 10:00 the day does not change.
    long long elapsedMs = 0;
    for (pelquin::TButton *button : {static_cast<pelquin::TButton *>(form().Button1),
                                     static_cast<pelquin::TButton *>(form().Button2)}) {
        for (int i = 0; i < 10'000; ++i) {
            // Exact seconds now and then: their outcome is whatever the arithmetic gives.
            const long long gapMs = i == 0 ? 0 : i % 97 == 0 ? 1000 : intervalMs(generator);
            elapsedMs += gapMs;
            // Worked out afresh from the whole-number total, so rounding errors do not add up over
            // thousands of steps.
            clock.set(Start + elapsedMs / double(pelquin::MillisecondsPerDay));
            // The gap counts from the previous click even if that one was refused: two gaps of 990
            // ms in a row are both refused, although 1980 ms have gone by. Each button has its own
            // interval, so the first click on Button2 passes with a gap of 0 after the last on
            // Button1.
            const Outcome expected = i == 0 ? Outcome::Passes : Expected(gapMs);
            const int noticesBefore = notices;
            // Taken before the click but at the same clock reading, so it is the line an accepted
            // click must add.
            const QString line = QString::fromStdString(uEntryLines::MillisecondsToday(false));
            QTest::mouseClick(button, Qt::LeftButton);
            const bool refused = notices > noticesBefore;
            if (expected != Outcome::Either) {
                ASSERT_EQ(refused, expected == Outcome::Refused)
                    << "attempt " << i << ", " << gapMs << " ms after the previous one";
            }
            // Goes by the real outcome, so a gap of exactly a second keeps the list right
            // whichever way it went.
            if (!refused && button == form().Button1)
                expectedLines.push_back(line);
        }
    }
    // The grid starts with two rows, so the first added line stands in row 2.
    ASSERT_EQ(form().StringGrid1->RowCount(), 2 + static_cast<int>(expectedLines.size()));
    for (std::size_t i = 0; i < expectedLines.size(); ++i)
        ASSERT_EQ(form().StringGrid1->Cell(0, static_cast<int>(i) + 2), expectedLines[i]) << i;
}

TEST_F(Robustness, aHundredThousandLinesStayIntactAndTheWindowResponds)
{
    FixedClock clock(Start);
    form().cmbDateStuff->setCurrentIndex(3);
    for (int i = 0; i < 100'000; ++i) {
        clock.set(Start + i / double(pelquin::MillisecondsPerDay));
        // Called directly, not clicked: the calls are 1 ms apart, and clicks that close together
        // would be refused.
        form().Button1Click(form().Button1);
    }
    pelquin::TStringGrid *grid = form().StringGrid1;
    ASSERT_EQ(grid->RowCount(), 100'002);
    // 10 x 3,600,000 ms. Row 2 holds the first line, so row 100,001 must read 36,000,000 + 99,999
    // = 36,099,999.
    const int msAtStart = 36'000'000; // 10:00
    for (int row : {2, 50'001, 100'001})
        EXPECT_EQ(grid->Cell(0, row),
                  QStringLiteral("milliseconds today: %1").arg(msAtStart + row - 2));

    clock.advanceSeconds(5);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    EXPECT_EQ(grid->RowCount(), 100'003);
    QTest::keyClick(form().TrackBar1, Qt::Key_End);
    EXPECT_EQ(form().ProgressBar1->value(), 100);
}

TEST_F(Robustness, clockJumpsAndDaylightSavingChanges)
{
    using namespace std::chrono;
    ScopedTimeZone berlin("Europe/Berlin");
    if (!berlin.Holds())
        GTEST_SKIP() << "this C library takes no zone with its own daylight-saving rules from TZ";
    system_clock::time_point instant;
    // The source holds instant by reference, so each assignment below moves the clock. It is
    // declared before the clock and so outlives it.
    const ScopedSource<pelquin::NowSource, pelquin::SetNowSource> clock(
        [&instant] { return pelquin::LocalMoment(instant); });
    ModalWatcher watcher;

    // Each step moves the true time (UTC) and then clicks Add Strings with "milliseconds today".
    const struct
    {
        const char *what;
        system_clock::time_point instant;
        // A step back counts as enough time: from 02:59:59.500 to 02:00:00.500 the wall clock
        // loses almost an hour, and the click passes.
        bool passes;
        // Null for a refused click, where it is not read. Otherwise it follows Berlin's time:
        // 10:00 UTC on 2 November is 11:00 there, 39,600,000 ms.
        const char *line;
    } clicks[] = {
        {"before summer time ends", sys_days{2026y / 10 / 25} + 59min + 59s + 500ms, true,
         "milliseconds today: 10799500"}, // 02:59:59.500 summer time
        {"a second later the wall clock fell back", sys_days{2026y / 10 / 25} + 1h + 500ms, true,
         "milliseconds today: 7200500"}, // 02:00:00.500 winter time
        {"half a second later", sys_days{2026y / 10 / 25} + 1h + 1s, false, nullptr},
        {"1.5 s later", sys_days{2026y / 10 / 25} + 1h + 2s + 500ms, true,
         "milliseconds today: 7202500"},
        {"an ordinary day", sys_days{2026y / 11 / 2} + 10h, true, "milliseconds today: 39600000"},
        {"set back an hour", sys_days{2026y / 11 / 2} + 9h + 500ms, true,
         "milliseconds today: 36000500"},
        {"set forward an hour", sys_days{2026y / 11 / 2} + 10h + 1s, true,
         "milliseconds today: 39601000"},
        {"before summer time begins", sys_days{2027y / 3 / 28} + 59min + 59s + 500ms, true,
         "milliseconds today: 7199500"}, // 01:59:59.500
        {"a second later the wall clock jumped", sys_days{2027y / 3 / 28} + 1h + 500ms, true,
         "milliseconds today: 10800500"}, // 03:00:00.500
        {"0.9 s later", sys_days{2027y / 3 / 28} + 1h + 1s + 400ms, false, nullptr},
    };
    form().cmbDateStuff->setCurrentIndex(3);
    int rows = form().StringGrid1->RowCount();
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.what);
        instant = c.instant;
        const std::size_t noticesBefore = watcher.seen().size();
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        // No new window means the click was accepted.
        EXPECT_EQ(watcher.seen().size() == noticesBefore, c.passes);
        if (c.passes) {
            ++rows;
            EXPECT_EQ(form().StringGrid1->Cell(0, rows - 1), QString::fromLatin1(c.line));
        }
        EXPECT_EQ(form().StringGrid1->RowCount(), rows);
    }

    // The other date lines take their date from the same wall clock: each of these instants is
    // still the old day in UTC but already the new one in Berlin.
    const struct
    {
        // The entry of cmbDateStuff that picks which line is added.
        int index;
        // These lie far apart, so the one-second limit refuses none of the clicks. 23:01 UTC on 31
        // December 2026 is 00:01 on 1 January 2027 in Berlin, hence the 52 weeks of 2027.
        system_clock::time_point instant;
        const char *line;
    } dates[] = {
        {1, sys_days{2026y / 12 / 31} + 23h + 1min, "weeks this year = 52"}, // 2026 has 53
        {0, sys_days{2027y / 12 / 31} + 23h + 30min, "days this year = 366"},
        {2, sys_days{2028y / 1 / 2} + 23h + 30min, "this is week #1"}, // Monday 3 January
    };
    for (const auto &d : dates) {
        SCOPED_TRACE(d.line);
        instant = d.instant;
        form().cmbDateStuff->setCurrentIndex(d.index);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
        EXPECT_EQ(form().StringGrid1->Cell(0, form().StringGrid1->RowCount() - 1),
                  QString::fromLatin1(d.line));
    }
}

TEST(RobustnessClassicStyle, aFailingHandlerLosesNothing)
{
    // Set up before the window opens and, as locals are destroyed in reverse order, still there
    // until the window is gone.
    ClassicStyle classic;
    auto form = OpenMainWindow();
    FixedClock clock(Start);
    ModalWatcher watcher;
    form->cmbDateStuff->setCurrentIndex(6);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // Two seconds keep the next click clear of the limit, so the one window seen is the error
    // report and not a refusal.
    clock.advanceSeconds(2);
    QTest::mouseClick(form->Button2, Qt::LeftButton); // raises: no visual styles
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen().front().icon, QMessageBox::Critical);

    clock.advanceSeconds(2);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    // The two starting rows plus one line from before the failure and one from after it.
    EXPECT_EQ(form->StringGrid1->RowCount(), 4);
    EXPECT_EQ(form->StringGrid1->Cell(0, 2), QStringLiteral("NOT checked"));
    EXPECT_EQ(form->StringGrid1->Cell(0, 3), QStringLiteral("NOT checked"));
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
