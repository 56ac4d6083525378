#include "framework/requestwait.h"

#include "snmp/vksnmprequest2edits.h" // vksnmprequest2controls.h alone lacks <QWidget>

#include <algorithm>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kMarginMs = 2000;
constexpr int kSliceMs = 10;

// Disables a window for its life and enables it again if it still exists and was enabled before.
class DisabledWindow {
public:
    explicit DisabledWindow(QWidget* window) : window_(window) {
        if (window_ != nullptr && window_->isEnabled()) {
            window_->setEnabled(false);
            restore_ = true;
        }
    }
    ~DisabledWindow() {
        if (restore_ && !window_.isNull()) {
            window_->setEnabled(true);
        }
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

private:
    QPointer<QWidget> window_;
    bool restore_ = false;
};

// How long a request can stay busy after it has been stopped: one outstanding reply with its retries.
int BusyLimitMs(const VkSNMPRequest2Controls& request) {
    const long timeoutMs = std::max<long>(request.Timeout, 0) * 10L;
    const long tries = std::max<long>(request.Retries, 0) + 1L;
    return static_cast<int>(std::min<long>(timeoutMs * tries + kMarginMs, 10L * 60L * 1000L));
}

} // namespace

bool StopAndWait(VkSNMPRequest2Controls& request, QWidget* window) {
    request.Active = 0;
    if (!request.Busy) {
        return true;
    }
    DisabledWindow disabled(window);
    const int limit = BusyLimitMs(request);
    QElapsedTimer clock;
    clock.start();
    while (request.Busy && clock.elapsed() < limit) {
        QEventLoop slice;
        QTimer::singleShot(kSliceMs, &slice, &QEventLoop::quit);
        slice.exec();
    }
    return !request.Busy;
}
