#include "KitClock.h"

#include <QElapsedTimer>

#include <utility>

namespace components {
namespace {

KitClockSource &CurrentSource()
{
    static KitClockSource source;
    return source;
}

qint64 RealMilliseconds()
{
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
    const KitClockSource &source = CurrentSource();
    return source ? source() : RealMilliseconds();
}

KitClockSource SetKitClock(KitClockSource source)
{
    return std::exchange(CurrentSource(), std::move(source));
}

} // namespace components
