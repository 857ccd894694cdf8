#pragma once

#include "pelquin/KitExport.h"

#include "Moment.h"

#include <chrono>
#include <functional>

namespace pelquin {

/// The local wall-clock date and time to the millisecond. The only way the program reads the time
/// of day, so tests can set it.
PELQUIN_KIT_EXPORT Moment Now();

/// An instant as the local wall clock shows it, under the time zone in effect (TZ or the system's),
/// daylight saving included.
PELQUIN_KIT_EXPORT Moment LocalMoment(std::chrono::system_clock::time_point instant);

/// Where Now() reads the time of day from.
using NowSource = std::function<Moment()>;

/// Replaces what Now() reads and returns the source it replaced; an empty source restores the
/// system clock.
PELQUIN_KIT_EXPORT NowSource SetNowSource(NowSource source);

} // namespace pelquin
