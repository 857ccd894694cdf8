#pragma once

#include "core/Clock.h"

// Sets what the program reads as now for the life of the fixture and counts the readings.
class FixedClock
{
public:
    explicit FixedClock(core::Moment now = core::ZeroMoment)
        : m_now(now), m_previous(core::SetNowSource([this] {
              ++m_reads;
              return m_now;
          }))
    {
    }
    ~FixedClock() { core::SetNowSource(std::move(m_previous)); }
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(core::Moment now) { m_now = now; }
    void advanceSeconds(double seconds) { m_now += seconds / 86400.0; }
    core::Moment now() const { return m_now; }
    int reads() const { return m_reads; }

private:
    core::Moment m_now;
    int m_reads = 0;
    core::NowSource m_previous;
};
