#pragma once

#include "pelquin/core/Moment.h"

#include <array>
#include <string>
#include <string_view>

// The entries offered by the date-function drop-down list and the line each one appends.
namespace uEntryLines {

// The lines, one function per entry. Date lines read now once, for every field of the line;
// "random from" and "dupe string" draw one number each from the shared generator; only
// "checkbox status" looks at the check box.
std::string DaysThisYear(bool checkBoxChecked);
std::string WeeksThisYear(bool checkBoxChecked);
std::string ThisWeekNumber(bool checkBoxChecked);
std::string MillisecondsToday(bool checkBoxChecked);
std::string RandomFrom(bool checkBoxChecked);
std::string DupeString(bool checkBoxChecked);
std::string CheckboxStatus(bool checkBoxChecked);

struct Entry
{
    std::string_view text;
    std::string (*line)(bool checkBoxChecked);
};

// In the order the list offers them: an entry's index in the list is its index here.
inline constexpr std::array<Entry, 7> Entries{{
    {"days this year", DaysThisYear},
    {"weeks this year", WeeksThisYear},
    {"this week number", ThisWeekNumber},
    {"milliseconds today", MillisecondsToday},
    {"random from", RandomFrom},
    {"dupe string", DupeString},
    {"checkbox status", CheckboxStatus},
}};

// Calendar rules: Gregorian leap years, ISO 8601 weeks (Monday first, week 1 holds the year's
// first Thursday).
bool IsLeapYear(int year);
int DaysInYear(int year);                        // [365, 366]
int IsoWeeksInYear(int year);                    // [52, 53]
int IsoWeekNumber(int year, int month, int day); // [1, 53]

} // namespace uEntryLines
