/*
 * Reads milliseconds from a replaceable source, or from one process-wide elapsed timer while that
 * source is empty.
 */
#include "KitClock_p.h"

#include "pelquin/core/Replaceable_p.h"

#include <QElapsedTimer>

#include <utility>

namespace pelquin {
namespace {

using KitMillisecondsSources =
    pelquin::Replaceable<struct KitMillisecondsSeam, KitMillisecondsSource>;

qint64 RealMilliseconds()
{
    // Started once, by the first call, so readings count from about 0 and only their differences
    // mean anything.
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

qint64 KitMilliseconds()
{
    const KitMillisecondsSource &source = KitMillisecondsSources::Current();
    return source ? source() : RealMilliseconds();
}

KitMillisecondsSource SetKitMillisecondsSource(KitMillisecondsSource source)
{
    return KitMillisecondsSources::Replace(std::move(source));
}

} // namespace pelquin
