#include "ScopedTimeZone.h"
#include "TimeZoneVariable_p.h"

#include <cstdlib>
#include <ctime>

bool TakesTimeZone(const char *)
{
    return true;
}

void SetTimeZoneVariable(const char *zone)
{
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
}

void ReadTimeZoneAgain()
{
    tzset();
}
