#pragma once

#include <optional>
#include <string>

// Whether this system's C library takes `zone` from TZ. Every C library takes POSIX's form of a
// fixed offset ("JST-9"); Windows' takes nothing else (and gives a zone with a second name the US
// daylight-saving rules), so a name of the TZ database ("Europe/Berlin") works only elsewhere.
bool TakesTimeZone(const char *zone);

// Sets TZ alone, as a user changing the zone would, without asking the C library to read it again.
void SetTimeZoneVariable(const char *zone);

// Puts the process in a time zone for the life of the object, where the C library takes it
// (TakesTimeZone); otherwise it changes nothing, and Holds() says so.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

    bool Holds() const { return m_holds; }

private:
    std::optional<std::string> m_previous;
    bool m_holds;
};
