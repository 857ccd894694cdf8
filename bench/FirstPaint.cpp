#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

double MillisecondsSinceLaunch()
{
    const QByteArray launched = qgetenv("PELQUIN_BENCH_LAUNCHED_NS");
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::nanoseconds(now).count() - launched.toLongLong()) / 1e6;
}

} // namespace

FirstPaint::FirstPaint(QWidget &window) : QObject(&window)
{
    window.installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        // Whatever the paint asked for reaches the screen before the clock is read.
        QTimer::singleShot(0, this, [] {
            std::printf("first_paint_ms %.3f\n", MillisecondsSinceLaunch());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return false;
}
