#pragma once

#include <QObject>

class QWidget;

// Ends a start-up benchmark at the first paint of a window: once the paint has been flushed, prints
// the milliseconds since the launch time the runner passed in PELQUIN_BENCH_LAUNCHED_NS (a
// CLOCK_MONOTONIC reading) and quits the event loop.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_seen = false;
};
