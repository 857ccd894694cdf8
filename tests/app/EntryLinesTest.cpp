#include "app/uEntryLines.h"

#include "core/Random.h"
#include "support/FixedClock.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using core::EncodeMoment;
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
        EXPECT_EQ(Entries[i].line, expected[i].line);
    }
}

TEST(EntryLines, dateLinesForFixedMoments)
{
    struct Case
    {
        core::DateTimeFields now;
        Line entry;
        const char *line;
    };
    const Case cases[] = {
        {{2009, 5, 21, 13, 45, 30, 250}, DaysThisYear, "days this year = 365"},
        {{2009, 5, 21, 13, 45, 30, 250}, WeeksThisYear, "weeks this year = 53"},
        {{2009, 5, 21, 13, 45, 30, 250}, ThisWeekNumber, "this is week #21"},
        {{2009, 5, 21, 13, 45, 30, 250}, MillisecondsToday, "milliseconds today: 49530250"},
        {{2008, 2, 29, 0, 0, 0, 0}, DaysThisYear, "days this year = 366"},
        {{2008, 6, 1, 0, 0, 0, 0}, WeeksThisYear, "weeks this year = 52"},
        {{2020, 6, 1, 0, 0, 0, 0}, WeeksThisYear, "weeks this year = 53"},
        {{2000, 6, 1, 0, 0, 0, 0}, DaysThisYear, "days this year = 366"},
        {{2100, 6, 1, 0, 0, 0, 0}, DaysThisYear, "days this year = 365"},
        {{2008, 12, 29, 8, 0, 0, 0}, ThisWeekNumber, "this is week #1"},
        // On 1 January 2010 the week is the previous year's 53rd while 2010 has 52 weeks.
        {{2010, 1, 1, 8, 0, 0, 0}, ThisWeekNumber, "this is week #53"},
        {{2010, 1, 1, 8, 0, 0, 0}, WeeksThisYear, "weeks this year = 52"},
        {{2010, 1, 4, 8, 0, 0, 0}, ThisWeekNumber, "this is week #1"},
        {{2010, 1, 4, 0, 0, 0, 0}, MillisecondsToday, "milliseconds today: 0"},
        {{2010, 1, 4, 23, 59, 59, 999}, MillisecondsToday, "milliseconds today: 86399999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        FixedClock clock(EncodeMoment(c.now));
        EXPECT_EQ(c.entry(false), c.line);
        EXPECT_EQ(clock.reads(), 1);
    }
}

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
    core::RandSeed(5);
    const int untouched = core::Random(1'000'000);
    core::RandSeed(5);
    EXPECT_EQ(CheckboxStatus(true), "checked");
    EXPECT_EQ(CheckboxStatus(false), "NOT checked");
    EXPECT_EQ(clock.reads(), 0);
    EXPECT_EQ(core::Random(1'000'000), untouched);
}

// The generator's next number after the line shows how many draws the line took.
TEST(EntryLines, dateLinesDrawNothingAndRandomLinesDrawOnceWithoutReadingTheClock)
{
    const struct
    {
        const char *name;
        Line entry;
        int draws, reads;
    } cases[] = {
        {"DaysThisYear", DaysThisYear, 0, 1},     {"WeeksThisYear", WeeksThisYear, 0, 1},
        {"ThisWeekNumber", ThisWeekNumber, 0, 1}, {"MillisecondsToday", MillisecondsToday, 0, 1},
        {"RandomFrom", RandomFrom, 1, 0},         {"DupeString", DupeString, 1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            core::RandSeed(seed);
            for (int i = 0; i < c.draws; ++i)
                core::Random(c.entry == RandomFrom ? 7 : 15);
            const int expectedNext = core::Random(1'000'000);

            FixedClock clock(EncodeMoment({2009, 5, 21, 12, 0, 0, 0}));
            core::RandSeed(seed);
            c.entry(false);
            EXPECT_EQ(core::Random(1'000'000), expectedNext);
            EXPECT_EQ(clock.reads(), c.reads);
        }
    }
}

// Chi-square of the observed counts against a uniform spread over the expected lines.
double ChiSquare(const std::map<std::string, int> &counts, int categories, int draws)
{
    const double expected = static_cast<double>(draws) / categories;
    double sum = 0;
    for (const auto &[line, count] : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(EntryLines, randomLinesCoverEveryOutcomeAboutEquallyOften)
{
    constexpr int Draws = 105'000;
    const struct
    {
        const char *name;
        Line entry;
        std::map<std::string, int> outcomes;
        double bound; // chi-square with categories - 1 degrees of freedom, p about 1e-6
    } cases[] = {
        {"random from",
         RandomFrom,
         {{"one", 0}, {"two", 0}, {"three", 0}, {"four", 0}, {"five", 0}, {"six", 0}, {"seven", 0}},
         37.0},
        {"dupe string", DupeString,
         [] {
             std::map<std::string, int> lengths;
             for (int k = 1; k <= 15; ++k)
                 lengths[std::string(static_cast<std::size_t>(k), 'A')] = 0;
             return lengths;
         }(),
         55.0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        core::RandSeed(20261215);
        for (int i = 0; i < Draws; ++i) {
            const std::string line = c.entry(false);
            auto found = c.outcomes.find(line);
            ASSERT_NE(found, c.outcomes.end()) << "unexpected line \"" << line << '"';
            ++found->second;
        }
        const int categories = static_cast<int>(c.outcomes.size());
        for (const auto &[line, count] : c.outcomes)
            EXPECT_GT(count, 0) << line;
        EXPECT_LT(ChiSquare(c.outcomes, categories, Draws), c.bound);
    }
}

} // namespace
