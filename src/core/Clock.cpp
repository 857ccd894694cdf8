#include "Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

namespace core {
namespace {

Moment SystemNow()
{
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto seconds = duration_cast<std::chrono::seconds>(sinceEpoch);
    const auto millisecond = duration_cast<milliseconds>(sinceEpoch - seconds).count();

    // The standard library here has no time zone database yet; the C library knows the local
    // zone and its daylight-saving rules.
    const std::time_t whole = seconds.count();
    std::tm local{};
    localtime_r(&whole, &local);
    return EncodeMoment({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(millisecond)});
}

NowSource &CurrentSource()
{
    static NowSource source;
    return source;
}

} // namespace

Moment Now()
{
    const NowSource &source = CurrentSource();
    return source ? source() : SystemNow();
}

NowSource SetNowSource(NowSource source)
{
    return std::exchange(CurrentSource(), std::move(source));
}

} // namespace core
