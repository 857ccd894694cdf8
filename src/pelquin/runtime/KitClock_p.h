#pragma once

#include <QtGlobal>

#include <functional>

namespace pelquin {

// Milliseconds on a monotonic clock, for the kit's own timing (type-ahead pauses). Tests replace
// it so that no test has to wait for real time to pass.
qint64 KitMilliseconds();

// Where KitMilliseconds() reads the time from.
using KitMillisecondsSource = std::function<qint64()>;

// Replaces the clock and returns the one it replaced; an empty source restores the real clock.
KitMillisecondsSource SetKitMillisecondsSource(KitMillisecondsSource source);

} // namespace pelquin
