#include "platform/eventclock.h"

#include <algorithm>
#include <chrono>

namespace {

std::optional<qint64> Smaller(std::optional<qint64> a, std::optional<qint64> b) {
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    return std::min(*a, *b);
}

} // namespace

bool EventClock::IsStampedInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

qint64 EventClock::Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::optional<qint64> EventClock::Offset() const {
    return Smaller(current_, previous_);
}

// Moves to a new span when the current one is over; what was learned two spans ago is gone.
void EventClock::Forget(qint64 now) {
    if (now - spanStart_ < kMemoryMs) {
        return;
    }
    previous_ = now - spanStart_ < 2 * kMemoryMs ? current_ : std::nullopt;
    current_.reset();
    spanStart_ = now;
}

qint64 EventClock::MadeAt(quint64 stamp, qint64 now) {
    if (stamp == 0) {
        return now;
    }
    Forget(now);
    // Stamps are milliseconds well below 2^63; the difference is taken as a signed one.
    const qint64 apart = now - static_cast<qint64>(stamp);
    const std::optional<qint64> offset = Offset();
    if (offset && apart - *offset > kLongestWaitMs) {
        // No event waits that long: the window system's clock went back. Learn it afresh.
        current_.reset();
        previous_.reset();
    }
    current_ = Smaller(current_, apart);
    return std::min(now, static_cast<qint64>(stamp) + *Offset());
}
