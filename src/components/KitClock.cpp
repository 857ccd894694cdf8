/*
 * Hands out the kit's time in milliseconds, from a source set in its place or else from a timer
 * that starts at its first use.
 */
#include "KitClock.h"

#include <QElapsedTimer>

#include <utility>

namespace components {
namespace {

KitMillisecondsSource &CurrentSource()
{
    static KitMillisecondsSource source;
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
    const KitMillisecondsSource &source = CurrentSource();
    return source ? source() : RealMilliseconds();
}

KitMillisecondsSource SetKitMillisecondsSource(KitMillisecondsSource source)
{
    // The former source is returned so that a caller can put it back.
    return std::exchange(CurrentSource(), std::move(source));
}

} // namespace components
