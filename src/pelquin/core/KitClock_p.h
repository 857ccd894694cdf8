#pragma once

#include <cstdint>
#include <functional>

namespace pelquin {

// Milliseconds on a monotonic clock, for the kit's own timing (type-ahead pauses), beside the
// wall clock that Now() reads. Tests replace it so that no test has to wait for real time to pass.
std::int64_t KitMilliseconds();

// Where KitMilliseconds() reads the time from.
using KitMillisecondsSource = std::function<std::int64_t()>;

// Replaces the clock and returns the one it replaced; an empty source restores the real clock.
KitMillisecondsSource SetKitMillisecondsSource(KitMillisecondsSource source);

} // namespace pelquin
