#include "Clock.h"

#include "LocalZone_p.h"
#include "Replaceable_p.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace pelquin {
namespace {

using NowSources = Replaceable<struct NowSourceSeam, NowSource>;

} // namespace

Moment LocalMoment(std::chrono::system_clock::time_point instant)
{
    using namespace std::chrono;
    const auto sinceEpoch = instant.time_since_epoch();
    const auto seconds = floor<std::chrono::seconds>(sinceEpoch); // before 1970 too
    const auto millisecond = duration_cast<milliseconds>(sinceEpoch - seconds).count();

    // The standard library here has no time zone database yet; the C library knows the local
    // zone and its daylight-saving rules.
    const std::tm local = LocalCalendarTime(seconds.count());
    return EncodeMoment({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(millisecond)});
}

Moment Now()
{
    const NowSource &source = NowSources::Current();
    return source ? source() : LocalMoment(std::chrono::system_clock::now());
}

NowSource SetNowSource(NowSource source)
{
    return NowSources::Replace(std::move(source));
}

} // namespace pelquin
