#pragma once

#include "core/Moment.h"

#include <array>
#include <string>
#include <string_view>

// The entries offered by the date-function drop-down list and the line each one appends.
namespace uEntryLines {

inline constexpr std::array<std::string_view, 7> EntryTexts{
    "days this year",     "weeks this year", "this week number", "milliseconds today",
    "random from",        "dupe string",     "checkbox status",
};

// The line for the entry at index [0, 6]. Entries 0 to 3 read now once, 4 and 5 draw one number
// each from the shared generator, 6 only looks at the check box.
std::string EntryLine(int index, bool checkBoxChecked);

// Calendar rules: Gregorian leap years, ISO 8601 weeks (Monday first, week 1 holds the year's
// first Thursday).
bool IsLeapYear(int year);
int DaysInYear(int year);                         // [365, 366]
int IsoWeeksInYear(int year);                     // [52, 53]
int IsoWeekNumber(int year, int month, int day);  // [1, 53]

} // namespace uEntryLines
