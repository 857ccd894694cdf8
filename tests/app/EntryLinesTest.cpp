/*
 * Checks the functions behind the combo box entries, which take the check box's state and return
 * one line of text. The date lines run at chosen moments on a fixed clock that counts its
 * readings. The random lines run on the shared generator, so a test seeds it before drawing, and
 * the number drawn after a line shows whether the line used the generator. A long run then
 * compares the spread of outcomes with a uniform one.
 */
#include "app/uEntryLines.h"

#include "pelquin/core/Random.h"
#include "support/FixedClock.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using pelquin::EncodeMoment;
using namespace uEntryLines;

namespace {

using Line = std::string (*)(bool checkBoxChecked);

TEST(EntryLines, entryTextsInTheirOrderEachWithItsLine)
{
    const Entry expected[] = {
        {"days this year", DaysThisYear},     {"weeks this year", WeeksThisYear},
        {"this week number", ThisWeekNumber}, {"milliseconds today", MillisecondsToday},
        {"random from", RandomFrom},          {"dupe string", DupeString},
        {"checkbox status", CheckboxStatus},
    };
    ASSERT_EQ(Entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(Entries[i].text, expected[i].text);
        // Compares function addresses, so two entries with their lines swapped fail though both
        // texts are right.
        EXPECT_EQ(Entries[i].line, expected[i].line);
    }
}

struct DateLine
{
    const char *what;
    pelquin::DateTimeFields now;
    Line entry;
    const char *line;
    friend void PrintTo(const DateLine &row, std::ostream *out) { *out << row.what; }
};

class DateLineRow : public testing::TestWithParam<DateLine>
{
};

TEST_P(DateLineRow, readsTheClockOnceForItsLine)
{
    FixedClock clock(EncodeMoment(GetParam().now));
    EXPECT_EQ(GetParam().entry(false), GetParam().line);
    // A second reading could fall on the other side of midnight and mix two days in one line.
    EXPECT_EQ(clock.reads(), 1);
}

// 13:45:30.250 is 49,530 whole seconds and 250 ms, hence 49530250. 2009 begins on a Thursday,
// which gives it 53 weeks in the ISO count.
const pelquin::DateTimeFields May21st2009{2009, 5, 21, 13, 45, 30, 250};

// Weeks start on Monday, and week 1 is the one that holds the year's first Thursday. So Monday 29
// December 2008 is in week 1 of 2009, and Friday 1 January 2010 in week 53 of 2009. A year has 53
// weeks when it starts on a Thursday, or is a leap year starting on a Wednesday, as 2020 did. 2000
// divides by 400 and is a leap year; 2100 divides by 100 but not by 400 and is not.
INSTANTIATE_TEST_SUITE_P(
    Moments, DateLineRow,
    testing::Values(
        DateLine{"a common year's days", May21st2009, DaysThisYear, "days this year = 365"},
        DateLine{"a year of 53 weeks", May21st2009, WeeksThisYear, "weeks this year = 53"},
        DateLine{"a week in May", May21st2009, ThisWeekNumber, "this is week #21"},
        DateLine{"milliseconds into the afternoon", May21st2009, MillisecondsToday,
                 "milliseconds today: 49530250"},
        DateLine{
            "a leap year's days", {2008, 2, 29, 0, 0, 0, 0}, DaysThisYear, "days this year = 366"},
        DateLine{"a leap year of 52 weeks",
                 {2008, 6, 1, 0, 0, 0, 0},
                 WeeksThisYear,
                 "weeks this year = 52"},
        DateLine{"a leap year of 53 weeks",
                 {2020, 6, 1, 0, 0, 0, 0},
                 WeeksThisYear,
                 "weeks this year = 53"},
        DateLine{"a leap century", {2000, 6, 1, 0, 0, 0, 0}, DaysThisYear, "days this year = 366"},
        DateLine{
            "a common century", {2100, 6, 1, 0, 0, 0, 0}, DaysThisYear, "days this year = 365"},
        DateLine{"late December in the next year's first week",
                 {2008, 12, 29, 8, 0, 0, 0},
                 ThisWeekNumber,
                 "this is week #1"},
        // On 1 January 2010 the week is the previous year's 53rd while 2010 has 52 weeks.
        DateLine{"New Year's Day in the last year's 53rd week",
                 {2010, 1, 1, 8, 0, 0, 0},
                 ThisWeekNumber,
                 "this is week #53"},
        DateLine{"New Year's Day counts its own year's weeks",
                 {2010, 1, 1, 8, 0, 0, 0},
                 WeeksThisYear,
                 "weeks this year = 52"},
        DateLine{"the first Monday opens week one",
                 {2010, 1, 4, 8, 0, 0, 0},
                 ThisWeekNumber,
                 "this is week #1"},
        DateLine{"midnight is no milliseconds",
                 {2010, 1, 4, 0, 0, 0, 0},
                 MillisecondsToday,
                 "milliseconds today: 0"},
        DateLine{"the last millisecond of the day",
                 {2010, 1, 4, 23, 59, 59, 999},
                 MillisecondsToday,
                 "milliseconds today: 86399999"}),
    support::RowNamed());

// 1e-10 of a day is about 9 microseconds, less than half a millisecond, so rounding to whole
// milliseconds reaches midnight. Cutting off instead would give 86399999 and the old year's 366
// days.
TEST(EntryLines, justBeforeMidnightEveryDateLineBelongsToTheNextDay)
{
    // 31 December 2008 rounds up into 1 January 2009: a leap year with 52 weeks gives way to a
    // common year with 53.
    FixedClock clock(EncodeMoment({2008, 12, 31, 0, 0, 0, 0}) + 1.0 - 1e-10);
    EXPECT_EQ(DaysThisYear(false), "days this year = 365");
    EXPECT_EQ(WeeksThisYear(false), "weeks this year = 53");
    EXPECT_EQ(ThisWeekNumber(false), "this is week #1");
    EXPECT_EQ(MillisecondsToday(false), "milliseconds today: 0");
}

TEST(EntryLines, checkboxStatusFollowsTheCheckBoxAlone)
{
    FixedClock clock;
    pelquin::RandSeed(5);
    const int untouched = pelquin::Random(1'000'000);
    pelquin::RandSeed(5);
    EXPECT_EQ(CheckboxStatus(true), "checked");
    EXPECT_EQ(CheckboxStatus(false), "NOT checked");
    EXPECT_EQ(clock.reads(), 0);
    // The first number after seed 5 comes again only if neither call drew from the generator.
    EXPECT_EQ(pelquin::Random(1'000'000), untouched);
}

struct Draws
{
    const char *what;
    Line entry;
    int draws, reads;
    friend void PrintTo(const Draws &row, std::ostream *out) { *out << row.what; }
};

class DrawsRow : public testing::TestWithParam<Draws>
{
};

// The generator's next number after the line shows how many draws the line took.
TEST_P(DrawsRow, dateLinesDrawNothingAndRandomLinesDrawOnceWithoutReadingTheClock)
{
    const Draws &c = GetParam();
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        pelquin::RandSeed(seed);
        // Replays the line's draws by hand with its own range, 7 words or 15 lengths, so that the
        // next number is the one the line should leave. Date lines have no draws and skip the
        // loop.
        for (int i = 0; i < c.draws; ++i)
            pelquin::Random(c.entry == RandomFrom ? 7 : 15);
        const int expectedNext = pelquin::Random(1'000'000);

        FixedClock clock(EncodeMoment({2009, 5, 21, 12, 0, 0, 0}));
        // Back to the same seed, so the line starts where the replay did.
        pelquin::RandSeed(seed);
        c.entry(false);
        EXPECT_EQ(pelquin::Random(1'000'000), expectedNext) << "seed " << seed;
        EXPECT_EQ(clock.reads(), c.reads) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, DrawsRow,
                         testing::Values(Draws{"days this year", DaysThisYear, 0, 1},
                                         Draws{"weeks this year", WeeksThisYear, 0, 1},
                                         Draws{"this week number", ThisWeekNumber, 0, 1},
                                         Draws{"milliseconds today", MillisecondsToday, 0, 1},
                                         Draws{"random from", RandomFrom, 1, 0},
                                         Draws{"dupe string", DupeString, 1, 0}),
                         support::RowNamed());

// Chi-square of the observed counts against a uniform spread over the expected lines.
double ChiSquare(const std::map<std::string, int> &counts, int categories, int draws)
{
    // With 105,000 draws over 7 lines, 15,000 are expected for each; a count of 15,300 adds 300 *
    // 300 / 15,000 = 6 to the sum. A line left out of the map would add nothing, so lines that did
    // not come up must be there with 0.
    const double expected = static_cast<double>(draws) / categories;
    double sum = 0;
    for (const auto &[line, count] : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

struct Outcomes
{
    const char *what;
    Line entry;
    // Holds every allowed line with a count of 0; the test counts in a copy.
    std::map<std::string, int> outcomes;
    double bound; // chi-square with categories - 1 degrees of freedom, p about 1e-6
    friend void PrintTo(const Outcomes &row, std::ostream *out) { *out << row.what; }
};

class OutcomesRow : public testing::TestWithParam<Outcomes>
{
};

TEST_P(OutcomesRow, randomLinesCoverEveryOutcomeAboutEquallyOften)
{
    // Divides evenly by 7 and by 15, giving 15,000 and 7,000 expected per line. The name hides the
    // struct Draws inside this test.
    constexpr int Draws = 105'000;
    std::map<std::string, int> outcomes = GetParam().outcomes;
    // A fixed seed makes the run repeat exactly, so the bound can't fail now and then.
    pelquin::RandSeed(20261215);
    for (int i = 0; i < Draws; ++i) {
        const std::string line = GetParam().entry(false);
        auto found = outcomes.find(line);
        // Must be fatal: the next statement counts through the iterator.
        ASSERT_NE(found, outcomes.end()) << "unexpected line \"" << line << '"';
        ++found->second;
    }
    const int categories = static_cast<int>(outcomes.size());
    for (const auto &[line, count] : outcomes)
        EXPECT_GT(count, 0) << line;
    EXPECT_LT(ChiSquare(outcomes, categories, Draws), GetParam().bound);
}

// Keys are one to fifteen letters long; an empty line isn't among them and would fail as
// unexpected.
std::map<std::string, int> RunsOfA()
{
    std::map<std::string, int> lengths;
    for (int k = 1; k <= 15; ++k)
        lengths[std::string(static_cast<std::size_t>(k), 'A')] = 0;
    return lengths;
}

// Seven words leave 6 degrees of freedom and fifteen lengths 14, which is why the second bound is
// the larger.
INSTANTIATE_TEST_SUITE_P(Entries, OutcomesRow,
                         testing::Values(Outcomes{"random from",
                                                  RandomFrom,
                                                  {{"one", 0},
                                                   {"two", 0},
                                                   {"three", 0},
                                                   {"four", 0},
                                                   {"five", 0},
                                                   {"six", 0},
                                                   {"seven", 0}},
                                                  37.0},
                                         Outcomes{"dupe string", DupeString, RunsOfA(), 55.0}),
                         support::RowNamed());

} // namespace
