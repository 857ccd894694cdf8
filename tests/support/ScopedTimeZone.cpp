#include "ScopedTimeZone.h"

#include "TimeZoneVariable_p.h"

#include <cstdlib>

ScopedTimeZone::ScopedTimeZone(const char *zone) : m_holds(TakesTimeZone(zone))
{
    if (const char *previous = std::getenv("TZ"))
        m_previous = previous;
    if (m_holds) {
        SetTimeZoneVariable(zone);
        ReadTimeZoneAgain();
    }
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (!m_holds)
        return;
    SetTimeZoneVariable(m_previous ? m_previous->c_str() : nullptr);
    ReadTimeZoneAgain();
}
