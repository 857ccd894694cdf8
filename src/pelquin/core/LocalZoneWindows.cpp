#include "LocalZone_p.h"

namespace pelquin {

std::tm LocalCalendarTime(std::time_t whole)
{
    std::tm local{};
    // localtime_s keeps the zone it first read; _tzset reads TZ and the system's zone anew.
    _tzset();
    localtime_s(&local, &whole);
    return local;
}

} // namespace pelquin
