#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QTest>

// Lets the event loop run until the condition holds or the time is up; returns whether it holds.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QTest::qWait(5);
    }
    return true;
}
