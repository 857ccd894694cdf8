/*
 * Converts between calendar fields and a day count in which only the whole days carry the sign.
 * Encoding and decoding both treat the fraction as a magnitude, so times before the epoch survive
 * the round trip.
 */
#include "Moment.h"

#include <chrono>
#include <cmath>

namespace pelquin {
namespace {

using namespace std::chrono;

constexpr sys_days Epoch{year{1899} / December / 30};

long DaysSinceEpoch(const DateTimeFields &fields)
{
    const year_month_day date{year{fields.year}, month{static_cast<unsigned>(fields.month)},
                              day{static_cast<unsigned>(fields.day)}};
    return (sys_days{date} - Epoch).count(); // [-693593, 2958465] for years 1 to 9999
}

} // namespace

int MillisecondsOfDay(const DateTimeFields &fields)
{
    return ((fields.hour * 60 + fields.minute) * 60 + fields.second) * 1000 + fields.millisecond;
}

Moment EncodeMoment(const DateTimeFields &fields)
{
    const long days = DaysSinceEpoch(fields);
    const double time = static_cast<double>(MillisecondsOfDay(fields)) / MillisecondsPerDay;
    // The time is subtracted before the epoch to push the fraction away from zero: 29 December
    // 1899 06:00 has days -1 and time 0.25, giving -1.25.
    return days >= 0 ? days + time : days - time;
}

DateTimeFields DecodeMoment(Moment moment)
{
    auto days = static_cast<long>(std::trunc(moment));
    const double time = std::fabs(moment - static_cast<double>(days)); // [0, 1), exact
    auto milliseconds = std::llround(time * MillisecondsPerDay);       // [0, 86400000]
    // A time within half a millisecond of midnight rounds up to a full day; the carry goes forward
    // in time for negative days too, so -1.9999999999 becomes day 0.
    if (milliseconds == MillisecondsPerDay) {
        ++days;
        milliseconds = 0;
    }

    const year_month_day date{Epoch + sys_days::duration{days}};
    const auto ms = static_cast<int>(milliseconds);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            ms / 3'600'000,
            ms / 60'000 % 60,
            ms / 1000 % 60,
            ms % 1000};
}

} // namespace pelquin
