#include "app/uEntryLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

// The oracle numbers days by walking the calendar one day at a time from Monday 1 January 1,
// and takes the ISO rules in their other form: week 1 is the week holding 4 January, and a
// year's last week is the one holding 28 December.
struct WalkedDay
{
    int year, month, day;
    long serial; // days since Monday 1 January 1, so serial % 7 == 0 on Mondays
};

std::vector<WalkedDay> WalkCalendar(int firstYear, int lastYear)
{
    static constexpr int MonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<WalkedDay> days;
    long serial = 0;
    for (int y = 1; y <= lastYear; ++y) {
        const bool leap = std::chrono::year{y}.is_leap();
        for (int m = 1; m <= 12; ++m) {
            const int length = MonthLengths[m - 1] + (m == 2 && leap ? 1 : 0);
            for (int d = 1; d <= length; ++d, ++serial)
                if (y >= firstYear)
                    days.push_back({y, m, d, serial});
        }
    }
    return days;
}

class IsoOracle
{
public:
    explicit IsoOracle(const std::vector<WalkedDay> &days)
    {
        for (const auto &d : days) {
            ++m_daysInYear[d.year];
            if (d.month == 1 && d.day == 4)
                m_week1Monday[d.year] = d.serial - d.serial % 7;
        }
        const WalkedDay &last = days.back();
        const long nextJan4 = last.serial + 4; // the walk ends on 31 December
        m_week1Monday[last.year + 1] = nextJan4 - nextJan4 % 7;
    }

    int daysInYear(int year) const { return m_daysInYear.at(year); }

    int weekNumber(const WalkedDay &d) const
    {
        int isoYear = d.year;
        if (m_week1Monday.count(d.year + 1) && d.serial >= m_week1Monday.at(d.year + 1))
            ++isoYear;
        else if (d.serial < m_week1Monday.at(d.year))
            --isoYear;
        return static_cast<int>((d.serial - m_week1Monday.at(isoYear)) / 7 + 1);
    }

private:
    std::map<int, int> m_daysInYear;
    std::map<int, long> m_week1Monday;
};

void CompareWithOracle(int firstYear, int lastYear)
{
    // The year before is walked too: early January may belong to its last week.
    const auto days = WalkCalendar(std::max(1, firstYear - 1), lastYear);
    const IsoOracle oracle(days);
    std::map<int, int> lastWeek;
    for (const auto &d : days) {
        if (d.month == 12 && d.day == 28)
            lastWeek[d.year] = oracle.weekNumber(d);
    }
    int failures = 0;
    for (const auto &d : days) {
        if (d.year < firstYear)
            continue;
        const int expectedWeek = oracle.weekNumber(d);
        if (uEntryLines::IsoWeekNumber(d.year, d.month, d.day) != expectedWeek ||
            uEntryLines::DaysInYear(d.year) != oracle.daysInYear(d.year) ||
            uEntryLines::IsoWeeksInYear(d.year) != lastWeek.at(d.year)) {
            ADD_FAILURE() << "calendar rules disagree on " << d.year << '-' << d.month << '-'
                          << d.day;
            if (++failures == 10)
                return;
        }
    }
}

TEST(CalendarRules, agreeWithTheOracleOverA400YearCycle)
{
    CompareWithOracle(2000, 2399);
}

TEST(CalendarRules, agreeWithTheOracleAtTheEndsOfTheRange)
{
    CompareWithOracle(1, 3);
    CompareWithOracle(9997, 9999);
}

TEST(CalendarRules, namedYears)
{
    struct Year
    {
        int year, days, weeks;
    };
    const Year years[] = {
        {2008, 366, 52},                  // leap year starting on a Tuesday
        {2009, 365, 53},                  // starts on a Thursday
        {2010, 365, 52}, {2020, 366, 53}, // leap year starting on a Wednesday
        {2000, 366, 52},                  // divisible by 400
        {2100, 365, 52},                  // divisible by 100 but not by 400
    };
    for (const auto &y : years) {
        EXPECT_EQ(uEntryLines::DaysInYear(y.year), y.days) << y.year;
        EXPECT_EQ(uEntryLines::IsoWeeksInYear(y.year), y.weeks) << y.year;
    }
}

TEST(CalendarRules, namedWeekNumbers)
{
    struct Day
    {
        int year, month, day, week;
    };
    const Day days[] = {
        {2008, 12, 29, 1}, // a Monday already in the next year's week 1
        {2010, 1, 1, 53},  // a Friday still in the last week of 2009
        {2010, 1, 4, 1},
        {2009, 5, 21, 21},
    };
    for (const auto &d : days)
        EXPECT_EQ(uEntryLines::IsoWeekNumber(d.year, d.month, d.day), d.week)
            << d.year << '-' << d.month << '-' << d.day;
}

} // namespace
