#include "platform/heldkeys.h"

#include "platform/keystate.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace {

quint64 KeyIdOf(const QKeyEvent* event) {
    // The scan code names the key itself, whatever the modifiers make of it; events made without one (a
    // test's) are told apart by the key code.
    return event->nativeScanCode() != 0 ? (quint64{1} << 32) | event->nativeScanCode()
                                        : static_cast<quint64>(static_cast<quint32>(event->key()));
}

bool IsPress(const QEvent* event) {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
}

// The window a widget's pass of the event reaches; none for the pass through the window system's window,
// which hands the event on to the widget that has the focus.
QWidget* WindowOf(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget != nullptr ? widget->window() : nullptr;
}

// A release that clicks the button it reaches, unless it turns out to be a repeat's.
bool ClicksWhenLetGo(QObject* receiver, const QKeyEvent* event) {
    return event->type() == QEvent::KeyRelease && !event->isAutoRepeat() && event->timestamp() != 0 &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) &&
           qobject_cast<QAbstractButton*>(receiver) != nullptr;
}

} // namespace

HeldKeys::HeldKeys() = default;
HeldKeys::~HeldKeys() = default;

HeldKeys::Key& HeldKeys::KeyOf(const QKeyEvent* event) {
    const quint64 id = KeyIdOf(event);
    const auto it = std::find_if(keys_.begin(), keys_.end(), [id](const Key& key) { return key.Id == id; });
    if (it != keys_.end()) {
        return *it;
    }
    return keys_.emplace_back(Key{.Id = id});
}

// The key's state after the event's first pass; for a press, whether it repeats the key held down.
bool HeldKeys::MoveOn(Key& key, const QKeyEvent* event, qint64 made) {
    if (!IsPress(event)) {
        if (!event->isAutoRepeat()) {
            key.Down = false;
            key.ReleaseStamp = event->timestamp();
        }
        return event->isAutoRepeat();
    }
    const bool repeat = event->isAutoRepeat() ||
                        (event->timestamp() != 0 && event->timestamp() == key.ReleaseStamp) ||
                        (key.Down && made - key.LastMade <= kRepeatGapMs);
    key.Down = true;
    key.LastMade = made;
    key.ReleaseStamp = 0;
    if (!repeat) {
        key.HasWindow = false;
        key.Window = nullptr;
    }
    return repeat;
}

bool HeldKeys::Note(const QKeyEvent* event, qint64 made) {
    if (event == delivering_) {
        return false;
    }
    const quint64 id = KeyIdOf(event);
    if (event->type() == QEvent::KeyPress && offered_ && offered_->KeyId == id) {
        // The press its shortcut override announced was judged then, whatever came between the two (a
        // release held back, delivered before the override, may have handled further input meanwhile).
        const Offered offered = *offered_;
        offered_.reset();
        if (offered.Stamp == event->timestamp()) {
            return offered.Repeat;
        }
    }
    const bool repeat = MoveOn(KeyOf(event), event, made);
    if (event->type() == QEvent::ShortcutOverride) {
        offered_ = Offered{id, event->timestamp(), repeat};
    }
    return repeat;
}

HeldKeys::Verdict HeldKeys::Judge(QObject* receiver, const QKeyEvent* event, bool repeat) {
    if (event == delivering_) {
        return Verdict::Deliver;
    }
    QWidget* window = WindowOf(receiver);
    if (window == nullptr) {
        return repeat ? Verdict::Repeat : Verdict::Deliver;
    }
    Key& key = KeyOf(event);
    if (IsPress(event) && !repeat) {
        key.HasWindow = true;
        key.Window = window;
        return Verdict::Deliver;
    }
    if (key.HasWindow && key.Window != window) {
        return Verdict::Drop;
    }
    if (repeat) {
        return Verdict::Repeat;
    }
    if (ClicksWhenLetGo(receiver, event)) {
        Hold(receiver, event, key);
        return Verdict::HoldBack;
    }
    return Verdict::Deliver;
}

void HeldKeys::Hold(QObject* receiver, const QKeyEvent* event, const Key& key) {
    DeliverHeldRelease();
    held_ = HeldRelease{key.Id, event->timestamp(), receiver, std::unique_ptr<QKeyEvent>(event->clone())};
    held_->Since.start();
    if (wait_.isNull()) {
        wait_ = new QTimer(QCoreApplication::instance());
        wait_->setSingleShot(true);
        QObject::connect(wait_, &QTimer::timeout, [this] { OnWaitEnded(); });
    }
    wait_->start(kHoldBackMs);
}

void HeldKeys::OnWaitEnded() {
    if (!held_) {
        return;
    }
    if (!held_->Confirming) {
        // Input the window system had delivered by now is handled first: the press that would make the
        // release a repeat's may be among it, behind a handler that kept the program busy.
        held_->Confirming = true;
        wait_->start(0);
        return;
    }
    if (KeyDownAtWindowSystem(*held_->Event).value_or(false) && held_->Since.elapsed() < kRepeatGapMs) {
        // The key is still down: the press that makes the release a repeat's is on its way.
        held_->Confirming = false;
        wait_->start(kHoldBackMs);
        return;
    }
    DeliverHeldRelease();
}

void HeldKeys::BeforeInput(const QEvent* event) {
    if (!held_) {
        return;
    }
    if (IsPress(event)) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (KeyIdOf(key) == held_->KeyId && key->timestamp() == held_->Stamp) {
            // A repeat: the key is still held, and its release was no release.
            held_.reset();
            if (wait_) {
                wait_->stop();
            }
            return;
        }
    }
    DeliverHeldRelease();
}

void HeldKeys::DeliverHeldRelease() {
    if (!held_) {
        return;
    }
    HeldRelease release = std::move(*held_);
    held_.reset();
    if (wait_) {
        wait_->stop();
    }
    if (release.Receiver.isNull()) {
        return;
    }
    struct Delivering {
        const QEvent*& slot;
        const QEvent* before;
        ~Delivering() { slot = before; }
    } delivering{delivering_, delivering_};
    delivering_ = release.Event.get();
    QCoreApplication::instance()->notify(release.Receiver, release.Event.get());
}
