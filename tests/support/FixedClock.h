#pragma once

#include "ScopedSource.h"

#include "core/Clock.h"

// Sets what the program reads as now for the life of the fixture and counts the readings.
class FixedClock
{
public:
    explicit FixedClock(core::Moment now = core::ZeroMoment) : m_now(now) {}
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(core::Moment now) { m_now = now; }
    void advanceSeconds(double seconds) { m_now += seconds / core::SecondsPerDay; }
    core::Moment now() const { return m_now; }
    int reads() const { return m_reads; }

private:
    core::Moment m_now;
    int m_reads = 0;
    ScopedSource<core::NowSource, core::SetNowSource> m_source{[this] {
        ++m_reads;
        return m_now;
    }};
};
