/*
 * Supplies a millisecond count from a replaceable source, falling back on the steady clock, which
 * changes to the system time do not move, while that source is empty.
 */
#include "KitClock_p.h"

#include "Replaceable_p.h"

#include <chrono>
#include <utility>

namespace pelquin {
namespace {

using KitMillisecondsSources =
    pelquin::Replaceable<struct KitMillisecondsSeam, KitMillisecondsSource>;

// From the first reading on, as a timer started then would count.
std::int64_t RealMilliseconds()
{
    using std::chrono::steady_clock;
    // Set once, by the first call, so that reading is about 0 and later ones count from it.
    static const steady_clock::time_point started = steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(steady_clock::now() - started)
        .count();
}

} // namespace

std::int64_t KitMilliseconds()
{
    const KitMillisecondsSource &source = KitMillisecondsSources::Current();
    return source ? source() : RealMilliseconds();
}

KitMillisecondsSource SetKitMillisecondsSource(KitMillisecondsSource source)
{
    return KitMillisecondsSources::Replace(std::move(source));
}

} // namespace pelquin
