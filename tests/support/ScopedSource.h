#pragma once

#include <utility>

// Puts a test's own source behind one of the program's replaceable readings (core's wall clock,
// the kit's monotonic clock: each has a Source type and a setter that returns the source it
// replaced) and puts the previous one back however the test ends, a failed assertion included.
template <class Source, Source (*Set)(Source)> class ScopedSource
{
public:
    explicit ScopedSource(Source source) : m_previous(Set(std::move(source))) {}
    ~ScopedSource() { Set(std::move(m_previous)); }
    ScopedSource(const ScopedSource &) = delete;
    ScopedSource &operator=(const ScopedSource &) = delete;

private:
    Source m_previous;
};
