#pragma once

#include "pelquin/KitExport.h"

namespace pelquin {

/// A local date and time: days since 30 December 1899 00:00, the fraction being the time of day.
/// Before that date the whole days count back while the fraction still runs forward from
/// midnight, so -1.25 is 29 December 1899 06:00.
using Moment = double;

/// 30 December 1899, midnight.
inline constexpr Moment ZeroMoment = 0.0;
/// The seconds in a day, which has no leap second here.
inline constexpr int SecondsPerDay = 86'400;
/// The milliseconds in a day.
inline constexpr int MillisecondsPerDay = SecondsPerDay * 1000;

/// A Moment taken apart into its calendar date (proleptic Gregorian) and time of day.
struct DateTimeFields
{
    int year = 1899;     ///< [1, 9999]
    int month = 12;      ///< [1, 12]
    int day = 30;        ///< [1, 31]
    int hour = 0;        ///< [0, 23]
    int minute = 0;      ///< [0, 59]
    int second = 0;      ///< [0, 59]
    int millisecond = 0; ///< [0, 999]

    /// Equal when every field is.
    bool operator==(const DateTimeFields &) const = default;
};

/// The Moment of a date and time whose fields are within their ranges.
PELQUIN_KIT_EXPORT Moment EncodeMoment(const DateTimeFields &fields);

/// Rounds to a whole millisecond first and carries into the date, so a time of day never
/// decodes as 24:00:00.000.
PELQUIN_KIT_EXPORT DateTimeFields DecodeMoment(Moment moment);

/// The time of day as milliseconds since midnight, in [0, 86399999].
PELQUIN_KIT_EXPORT int MillisecondsOfDay(const DateTimeFields &fields);

} // namespace pelquin
