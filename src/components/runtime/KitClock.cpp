#include "KitClock.h"

#include "core/Replaceable.h"

#include <QElapsedTimer>

#include <utility>

namespace components {
namespace {

using KitMillisecondsSources = core::Replaceable<struct KitMillisecondsSeam, KitMillisecondsSource>;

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
    const KitMillisecondsSource &source = KitMillisecondsSources::Current();
    return source ? source() : RealMilliseconds();
}

KitMillisecondsSource SetKitMillisecondsSource(KitMillisecondsSource source)
{
    return KitMillisecondsSources::Replace(std::move(source));
}

} // namespace components
