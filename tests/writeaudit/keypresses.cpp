#include "tests/writeaudit/keypresses.h"

#include <chrono>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

quint64 NowMs() {
    using namespace std::chrono;
    return static_cast<quint64>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QString KeyText(int key) {
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    default:
        return QString();
    }
}

void Send(QWidget* to, QEvent::Type type, int key, bool autoRepeat, quint64 stamp) {
    if (to == nullptr) {
        return;
    }
    QKeyEvent event(type, key, Qt::NoModifier, KeyText(key), autoRepeat);
    event.setTimestamp(stamp);
    QApplication::sendEvent(to, &event);
}

// Where a key goes now: the widget with the keyboard focus, else the target.
QWidget* KeyReceiver(QWidget* target) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : target;
}

} // namespace

void PressKey(QWidget* target, int key) {
    const quint64 stamp = NowMs();
    Send(target, QEvent::KeyPress, key, false, stamp);
    Send(target, QEvent::KeyRelease, key, false, stamp + 1);
}

void PressKeyTwice(QWidget* target, int key, int gapMs) {
    // Never stamped in the future: the first press was made gapMs ago.
    const quint64 first = NowMs() - static_cast<quint64>(gapMs);
    Send(target, QEvent::KeyPress, key, false, first);
    Send(target, QEvent::KeyRelease, key, false, first + 1);
    QWidget* second = KeyReceiver(target);
    Send(second, QEvent::KeyPress, key, false, first + static_cast<quint64>(gapMs));
    Send(KeyReceiver(target), QEvent::KeyRelease, key, false, first + static_cast<quint64>(gapMs) + 1);
}

void QueueKeyPresses(QWidget* target, int key, int count, int gapMs) {
    const quint64 first = NowMs();
    for (int k = 0; k < count; ++k) {
        const quint64 stamp = first + static_cast<quint64>(k * gapMs);
        QTimer::singleShot(0, qApp, [target = QPointer<QWidget>(target), key, stamp] {
            Send(KeyReceiver(target), QEvent::KeyPress, key, false, stamp);
            Send(KeyReceiver(target), QEvent::KeyRelease, key, false, stamp + 1);
        });
    }
}

void HoldKey(QWidget* target, int key, int heldMs, int repeatMs) {
    const quint64 first = NowMs() - static_cast<quint64>(heldMs);
    Send(target, QEvent::KeyPress, key, false, first);
    QPointer<QWidget> held(target);
    for (int at = repeatMs; at < heldMs; at += repeatMs) {
        Send(KeyReceiver(held), QEvent::KeyPress, key, true, first + static_cast<quint64>(at));
    }
    Send(KeyReceiver(held), QEvent::KeyRelease, key, false, first + static_cast<quint64>(heldMs));
}
