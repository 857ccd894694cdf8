#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <chrono>
#include <functional>

namespace support {

// The one fixed wait of the tests: for a test that asserts something does not happen, the events
// run for the stated time while `happened` is asked after each turn. True when it never was.
inline bool StaysAbsentFor(const std::function<bool()> &happened, std::chrono::milliseconds period)
{
    const QDeadlineTimer deadline(period);
    do {
        QTest::qWait(5);
        if (happened())
            return false;
    } while (!deadline.hasExpired());
    return true;
}

} // namespace support
