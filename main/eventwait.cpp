#include "main/eventwait.h"

#include "snmp/vksnmprequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool ProcessEventsWhile(const std::function<bool()>& condition, int limitMilliseconds) {
    constexpr int kRoundMilliseconds = 20;
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait at least every round, so that it sleeps between messages instead of spinning.
    QTimer wake;
    wake.start(kRoundMilliseconds);
    while (condition()) {
        if (limitMilliseconds > 0 && clock.elapsed() >= limitMilliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        ProcessSessionEventsWhenPumpIsOff();
    }
    return true;
}
