#include "LocalZone_p.h"

namespace pelquin {

std::tm LocalCalendarTime(std::time_t whole)
{
    std::tm local{};
    // localtime_r keeps the zone it first read; tzset reads TZ and the zone files anew.
    tzset();
    localtime_r(&whole, &local);
    return local;
}

} // namespace pelquin
