#pragma once

#include <ctime>

namespace pelquin {

// `whole` as the local zone's calendar date and time, with the zone and its daylight-saving rules
// looked up again at each call: a change made while the program runs shows at once. The C
// library's reentrant call for it has one name on POSIX systems and another on Windows.
std::tm LocalCalendarTime(std::time_t whole);

} // namespace pelquin
