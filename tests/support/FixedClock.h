#pragma once

#include "ScopedSource.h"

#include "pelquin/core/Clock.h"

// Sets what the program reads as now for the life of the fixture and counts the readings.
class FixedClock
{
public:
    explicit FixedClock(pelquin::Moment now = pelquin::ZeroMoment) : m_now(now) {}
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(pelquin::Moment now) { m_now = now; }
    void advanceSeconds(double seconds) { m_now += seconds / pelquin::SecondsPerDay; }
    pelquin::Moment now() const { return m_now; }
    int reads() const { return m_reads; }

private:
    pelquin::Moment m_now;
    int m_reads = 0;
    ScopedSource<pelquin::NowSource, pelquin::SetNowSource> m_source{[this] {
        ++m_reads;
        return m_now;
    }};
};
