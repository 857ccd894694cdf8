#include "ScopedTimeZone.h"
#include "TimeZoneVariable_p.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

bool TakesTimeZone(const char *zone)
{
    // "tzn[+|-]hh[:mm[:ss]][dzn]": three letters, then the offset; no rules, no database name.
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    return zone && letter(zone[0]) && letter(zone[1]) && letter(zone[2]) &&
           (zone[3] == '+' || zone[3] == '-' || std::isdigit(static_cast<unsigned char>(zone[3])));
}

void SetTimeZoneVariable(const char *zone)
{
    // An empty value removes the variable.
    _putenv_s("TZ", zone ? zone : "");
}

void ReadTimeZoneAgain()
{
    _tzset();
}
