#include "uEntryLines.h"

#include "pelquin/core/Clock.h"
#include "pelquin/core/Random.h"

#include <chrono>

namespace uEntryLines {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> NumberWords{"one",  "two", "three", "four",
                                                      "five", "six", "seven"};
constexpr int MaxDupeLength = 15;

unsigned IsoWeekday(const year_month_day &date)
{
    return weekday{sys_days{date}}.iso_encoding(); // [1, 7], Monday first
}

std::string WithNumber(std::string_view prefix, long long number)
{
    return std::string{prefix} + std::to_string(number);
}

// One reading serves the whole line, so a moment just before midnight that rounds up belongs to
// the next day in every field.
pelquin::DateTimeFields Today()
{
    return pelquin::DecodeMoment(pelquin::Now());
}

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInYear(int year)
{
    return IsLeapYear(year) ? 366 : 365;
}

int IsoWeeksInYear(int year)
{
    const unsigned newYearsDay = IsoWeekday(std::chrono::year{year} / January / 1);
    return newYearsDay == 4 || (newYearsDay == 3 && IsLeapYear(year)) ? 53 : 52;
}

int IsoWeekNumber(int year, int month, int day)
{
    const year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    const auto dayOfYear =
        (sys_days{date} - sys_days{std::chrono::year{year} / January / 1}).count() + 1; // [1, 366]
    const auto week = static_cast<int>((dayOfYear - IsoWeekday(date) + 10) / 7);        // [0, 53]
    if (week < 1)
        return IsoWeeksInYear(year - 1);
    if (week > IsoWeeksInYear(year))
        return 1;
    return week;
}

std::string DaysThisYear(bool)
{
    return WithNumber("days this year = ", DaysInYear(Today().year));
}

std::string WeeksThisYear(bool)
{
    return WithNumber("weeks this year = ", IsoWeeksInYear(Today().year));
}

std::string ThisWeekNumber(bool)
{
    const pelquin::DateTimeFields today = Today();
    return WithNumber("this is week #", IsoWeekNumber(today.year, today.month, today.day));
}

std::string MillisecondsToday(bool)
{
    return WithNumber("milliseconds today: ", pelquin::MillisecondsOfDay(Today()));
}

std::string RandomFrom(bool)
{
    return std::string{NumberWords[static_cast<std::size_t>(pelquin::Random(7))]};
}

std::string DupeString(bool)
{
    return std::string(static_cast<std::size_t>(1 + pelquin::Random(MaxDupeLength)), 'A');
}

std::string CheckboxStatus(bool checkBoxChecked)
{
    return checkBoxChecked ? "checked" : "NOT checked";
}

} // namespace uEntryLines
