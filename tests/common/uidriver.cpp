#include "tests/common/uidriver.h"

#include "platform/pressguard.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

namespace {

// ----------------------------------------------------------------------------------------------------
// The driver's clock

// The driver's stamps lie far above anything the test library's own mouse counter reaches in a test
// program, so that its stamps are told apart from the driver's; the clock starts with room for presses
// stamped in the past.
constexpr quint64 kClockBase = quint64{1} << 30;
constexpr quint64 kClockStart = kClockBase + (quint64{1} << 24);
// A little more than the double-click interval separates a deliberate press from the one before it: enough
// more that the press guard, which relates the window system's stamps to its own clock from the events it
// sees, still takes the press as a new one on a loaded machine where its first deliveries came late.
constexpr quint64 kDeliberateMarginMs = 25;
// How long the driver hands keys to the program before it gives up on a program that never takes them.
constexpr int kKeyDeliveryLimitMs = 60000;

quint64 SteadyMs() {
    return static_cast<quint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
}

quint64 Now() {
    static const quint64 start = SteadyMs();
    return kClockStart + (SteadyMs() - start);
}

// Sleeps, handling nothing, until the driver's clock reads `due`.
void SleepUntil(quint64 due) {
    for (quint64 now = Now(); now < due; now = Now()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(due - now));
    }
}

// The user of a ...Later object: a thread that, afterMs from now, does what the user does then, given the
// driver's time it does it at. What it needs from the program's widgets is taken before, on the calling
// thread: the user's thread only waits and posts.
//
// One user makes the input of every such object in the order of their times, as a keyboard and a mouse
// hand it on: a thread whose time has come waits for those due before it (on a busy machine the one due
// 30 ms earlier may wake later), so that Ctrl+A made before "77" is never typed after it.
class UsersQueue {
public:
    static UsersQueue& Instance() {
        static UsersQueue queue;
        return queue;
    }

    // A place in the queue for input due at `due`; input due at one time goes in the order of its places.
    std::pair<quint64, quint64> Enter(quint64 due) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::pair<quint64, quint64> place{due, ++entered_};
        waiting_.insert(place);
        return place;
    }

    // Once the input before `place` has been made: makes it (`act`, given the time) and lets the next go.
    void MakeInTurn(const std::pair<quint64, quint64>& place, const std::function<void(quint64 at)>& act) {
        std::unique_lock<std::mutex> lock(mutex_);
        turn_.wait(lock, [&] { return *waiting_.begin() == place; });
        act(Now());
        waiting_.erase(waiting_.begin());
        turn_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable turn_;
    std::set<std::pair<quint64, quint64>> waiting_;
    quint64 entered_ = 0;
};

std::thread UserLater(int afterMs, std::atomic<bool>& made, std::function<void(quint64 at)> act) {
    const quint64 due = Now() + static_cast<quint64>(std::max(afterMs, 0));
    const std::pair<quint64, quint64> place = UsersQueue::Instance().Enter(due);
    return std::thread([due, place, &made, act = std::move(act)] {
        SleepUntil(due);
        UsersQueue::Instance().MakeInTurn(place, act);
        made = true;
    });
}

// Posts a key's press and its release, made at `at`, to the widget.
void PostKeyStroke(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text, quint64 at,
                   const QInputDevice* keyboard) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        auto* event = new QKeyEvent(type, key, modifiers, 0, 0, 0, text, false, 1, keyboard);
        event->setTimestamp(at);
        QCoreApplication::postEvent(widget, event);
    }
}

quint64 DoubleClickMs() {
    return static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

// ----------------------------------------------------------------------------------------------------
// Deliberate presses

struct LastPress {
    QPointer<QWidget> Widget;
    quint64 At = 0;
};

std::vector<LastPress>& LastPresses() {
    static std::vector<LastPress> presses;
    return presses;
}

quint64& LastPressAnywhere() {
    static quint64 at = 0;
    return at;
}

// Only a push button (not a toggle) can start a write and so be judged by the interval between presses.
bool JudgedByInterval(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button != nullptr && !button->isCheckable();
}

quint64 LastPressOn(const QWidget* widget) {
    for (const LastPress& press : LastPresses()) {
        if (press.Widget == widget) {
            return press.At;
        }
    }
    return 0;
}

void NotePress(QWidget* widget, quint64 at) {
    auto& presses = LastPresses();
    std::erase_if(presses, [widget](const LastPress& press) {
        return press.Widget.isNull() || press.Widget == widget;
    });
    presses.push_back({widget, at});
    LastPressAnywhere() = std::max(LastPressAnywhere(), at);
}

// Waits, handling nothing, until a press made `leadMs` ago is more than the double-click interval after
// the press made at `last` (0: none).
void WaitToPressAfter(quint64 last, int leadMs = 0) {
    if (last == 0) {
        return;
    }
    SleepUntil(last + DoubleClickMs() + kDeliberateMarginMs + static_cast<quint64>(leadMs));
}

void WaitToClick(QWidget* widget, int leadMs = 0) {
    if (JudgedByInterval(widget)) {
        WaitToPressAfter(LastPressOn(widget), leadMs);
    }
}

// ----------------------------------------------------------------------------------------------------
// Mouse

// Where a click on the widget is made: its middle, in its own and in screen coordinates.
struct ClickPoint {
    QPointF Local;
    QPointF Global;
};

ClickPoint MiddleOf(const QWidget* widget) {
    const QPointF where = QRectF(widget->rect()).center();
    return {where, widget->mapToGlobal(where)};
}

QMouseEvent* NewMouseEvent(QEvent::Type type, const ClickPoint& point, quint64 stamp,
                           const QPointingDevice* mouse = QPointingDevice::primaryPointingDevice()) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    auto* event =
        new QMouseEvent(type, point.Local, point.Global, Qt::LeftButton, held, Qt::NoModifier, mouse);
    event->setTimestamp(stamp);
    return event;
}

// Posts a press and a release at the widget's middle, both stamped `at`.
void PostClick(QWidget* widget, quint64 at) {
    const ClickPoint point = MiddleOf(widget);
    QCoreApplication::postEvent(widget, NewMouseEvent(QEvent::MouseButtonPress, point, at));
    QCoreApplication::postEvent(widget, NewMouseEvent(QEvent::MouseButtonRelease, point, at));
}

// Delivers a press and a release at the widget's middle now, both stamped `at`, as the window system
// delivers a user's click.
void SendClick(QWidget* widget, quint64 at) {
    QPointer<QWidget> target(widget);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (target.isNull()) {
            return;
        }
        const std::unique_ptr<QMouseEvent> event(NewMouseEvent(type, MiddleOf(target), at));
        QSpontaneKeyEvent::setSpontaneous(event.get());
        QApplication::instance()->notify(target, event.get());
    }
}

// ----------------------------------------------------------------------------------------------------
// Keys

// The text a key types: Space, Enter, Escape, a letter (lower case) or a digit.
QString TextOf(int key) {
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return key < 0x80 ? QString(QChar(key).toLower()) : QString();
    }
}

struct QueuedKey {
    QEvent::Type Type = QEvent::KeyPress;
    int Key = 0;
    quint64 Stamp = 0;
    bool AutoRepeat = false;
    // The window whose focus widget takes the key when no modal window is shown.
    QPointer<QWidget> Window;
    // Set for a press that goes to the target itself.
    QPointer<QWidget> Receiver;
};

// Keys the window system has delivered and the program has not handled yet. Each has a posted event that
// hands the oldest key to the program when window messages are processed; the driver also hands them on
// itself when it means them to be handled now.
class KeyQueue : public QObject {
public:
    static KeyQueue& Instance() {
        static auto* queue = new KeyQueue(QCoreApplication::instance());
        return *queue;
    }

    void Add(const QueuedKey& key) {
        keys_.push_back(key);
        QCoreApplication::postEvent(this, new QEvent(kHandOn));
    }

    // Hands every queued key on, one after the other (a window a key opens takes the next inside its own
    // loop).
    void HandOnAll() {
        QElapsedTimer clock;
        clock.start();
        while (!keys_.empty()) {
            if (clock.elapsed() > kKeyDeliveryLimitMs) {
                ADD_FAILURE() << "the program did not take the keys queued for it";
                keys_.clear();
                return;
            }
            HandOnNext();
        }
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != kHandOn) {
            return QObject::event(event);
        }
        HandOnNext();
        return true;
    }

private:
    static constexpr QEvent::Type kHandOn = static_cast<QEvent::Type>(QEvent::User + 640);

    using QObject::QObject;

    void HandOnNext() {
        if (keys_.empty()) {
            return;
        }
        const QueuedKey key = keys_.front();
        keys_.pop_front();
        if (QWidget* receiver = ReceiverOf(key)) {
            Deliver(receiver, key);
        }
        if (keys_.empty()) {
            // Nothing follows the last key: a release held back to learn whether a press of its stamp
            // comes next is the user's.
            PressGuard::DeliverHeldRelease();
        }
    }

    // The focus widget of the window that takes keys now: a shown modal window, else the key's window,
    // else the active window. A release whose window closed on its press (Escape) goes to the window the
    // window manager gives the focus to then, one of the program's still shown: the program sees the key
    // let go, as it does on a real display, and takes the user's next press of it as a press of its own.
    static QWidget* ReceiverOf(const QueuedKey& key) {
        if (key.Receiver) {
            return key.Receiver;
        }
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr || !window->isVisible()) {
            window = key.Window && key.Window->isVisible() ? key.Window.data() : QApplication::activeWindow();
        }
        if (window == nullptr && key.Type == QEvent::KeyRelease) {
            window = ShownWindow();
        }
        if (window == nullptr) {
            return nullptr;
        }
        QWidget* focus = window->focusWidget();
        return focus != nullptr ? focus : window;
    }

    static QWidget* ShownWindow() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget* each) {
            return each->isVisible() &&
                   (each->windowType() == Qt::Window || each->windowType() == Qt::Dialog);
        });
        return shown != windows.end() ? *shown : nullptr;
    }

    // As the window system's keys reach a widget: a press is first offered to the shortcuts.
    static void Deliver(QWidget* receiver, const QueuedKey& key) {
        const Qt::KeyboardModifiers modifiers =
            key.Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        const QString text = TextOf(key.Key);
        if (key.Type == QEvent::KeyPress &&
            qt_sendShortcutOverrideEvent(receiver, key.Stamp, key.Key, modifiers, text, key.AutoRepeat)) {
            return;
        }
        QKeyEvent event(key.Type, key.Key, modifiers, text, key.AutoRepeat);
        event.setTimestamp(key.Stamp);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(receiver, &event);
    }

    std::deque<QueuedKey> keys_;
};

void QueueKey(QWidget* window, QEvent::Type type, int key, quint64 stamp, bool autoRepeat = false,
              QWidget* receiver = nullptr) {
    KeyQueue::Instance().Add({type, key, stamp, autoRepeat, window, receiver});
}

// The focus on the target, as the user puts it there (Tab) before pressing keys on it.
QWidget* FocusOn(QWidget* target) {
    target->setFocus(Qt::TabFocusReason);
    return target->window();
}

// Queues presses (and their releases) made at the given stamps; with `firstToTarget`, the first goes to
// the target itself (a press handled now), the others to the focus widget when they are handled.
void QueuePresses(QWidget* target, int key, const std::vector<quint64>& stamps, bool firstToTarget) {
    QWidget* window = FocusOn(target);
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        QueueKey(window, QEvent::KeyPress, key, stamps[i], false, i == 0 && firstToTarget ? target : nullptr);
        QueueKey(window, QEvent::KeyRelease, key, stamps[i]);
    }
    NotePress(target, stamps.back());
}

std::vector<quint64> PressStamps(int count, int gapMs) {
    const quint64 now = Now();
    std::vector<quint64> stamps;
    for (int i = count - 1; i >= 0; --i) {
        stamps.push_back(now - static_cast<quint64>(i) * static_cast<quint64>(gapMs));
    }
    return stamps;
}

// The test library's own presses (direct QTest calls, Click) on the driver's clock. The library stamps a
// mouse event by a counter that moves on by half a second after each click, so that two of its clicks
// are never a double click; its key presses are unstamped. Each is stamped as made when it is delivered,
// and a press that could press a button is kept deliberate as the driver's own presses are: the driver
// waits out the double-click interval after its last press first where it must.
void KeepOnTheDriversClock(QObject* receiver, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->timestamp() >= kClockBase) {
            return; // the driver's own
        }
        const bool press = event->type() == QEvent::MouseButtonPress && widget != nullptr;
        if (press) {
            WaitToClick(widget);
        }
        // One reading of the clock for the press's stamp and the driver's note of it: the next
        // deliberate press waits from the very time the guard judges this one by.
        const quint64 now = Now();
        if (press) {
            NotePress(widget, now);
        }
        mouse->setTimestamp(now);
        return;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool onButton = qobject_cast<QAbstractButton*>(receiver) != nullptr &&
                              (key->key() == Qt::Key_Space || key->key() == Qt::Key_Select);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (key->timestamp() == 0 && !key->isAutoRepeat() && widget != nullptr && (onButton || enter)) {
            WaitToPressAfter(LastPressAnywhere());
            NotePress(widget, Now());
        }
        return;
    }
    default:
        return;
    }
}

} // namespace

void Click(QWidget* widget) {
    // A deliberate click by the test library, which the application object keeps on the driver's clock.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void QueueClick(QWidget* widget) {
    const quint64 at = Now();
    PostClick(widget, at);
    NotePress(widget, at);
}

void QueueDoubleClick(QWidget* widget, int gapMs) {
    WaitToClick(widget, gapMs);
    const quint64 at = Now();
    PostClick(widget, at - static_cast<quint64>(gapMs));
    PostClick(widget, at);
    NotePress(widget, at);
}

void DoubleClick(QWidget* widget, int gapMs) {
    WaitToClick(widget, gapMs);
    const quint64 at = Now();
    NotePress(widget, at);
    QPointer<QWidget> target(widget);
    SendClick(widget, at - static_cast<quint64>(gapMs));
    if (target) {
        SendClick(target, at);
    }
}

ClickLater::ClickLater(QWidget* widget, int afterMs) : widget_(widget) {
    // Everything the click needs from the widget is taken here: the other thread only waits and posts.
    const ClickPoint point = MiddleOf(widget);
    const QPointingDevice* mouse = QPointingDevice::primaryPointingDevice();
    user_ = UserLater(afterMs, made_, [this, widget, point, mouse](quint64 at) {
        QCoreApplication::postEvent(widget, NewMouseEvent(QEvent::MouseButtonPress, point, at, mouse));
        QCoreApplication::postEvent(widget, NewMouseEvent(QEvent::MouseButtonRelease, point, at, mouse));
        madeAt_ = at;
    });
}

ClickLater::~ClickLater() {
    user_.join();
    if (widget_) {
        NotePress(widget_, madeAt_);
    }
}

namespace {

// Carries a step as the user's input is carried: a posted pointer move, which waits where input waits.
class UsersTurn : public QObject {
public:
    UsersTurn(QObject* context, std::function<void()> step) : QObject(context), step_(std::move(step)) {}

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::MouseMove) {
            return QObject::event(event);
        }
        const std::function<void()> step = std::exchange(step_, nullptr);
        deleteLater();
        if (step) {
            step();
        }
        return true;
    }

private:
    std::function<void()> step_;
};

} // namespace

void AtUsersTurn(QObject* context, std::function<void()> step) {
    auto* turn = new UsersTurn(context, std::move(step));
    QCoreApplication::postEvent(turn, new QMouseEvent(QEvent::MouseMove, QPointF(), QPointF(), Qt::NoButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

KeysLater::KeysLater(QWidget* widget, const QString& text, int afterMs, Qt::KeyboardModifiers modifiers) {
    const QInputDevice* keyboard = QInputDevice::primaryKeyboard();
    user_ = UserLater(afterMs, made_, [widget, text, modifiers, keyboard](quint64 at) {
        for (const QChar character : text) {
            const int key = character.isLetter() ? Qt::Key_A + (character.toLower().unicode() - u'a')
                                                 : Qt::Key_0 + (character.unicode() - u'0');
            // A control key types its control character, as the keyboard gives it.
            const QString typed = modifiers.testFlag(Qt::ControlModifier) && character.isLetter()
                                      ? QString(QChar(key - Qt::Key_A + 1))
                                      : QString(character);
            PostKeyStroke(widget, key, modifiers, typed, at, keyboard);
        }
    });
}

KeysLater::~KeysLater() {
    user_.join();
}

KeyLater::KeyLater(QWidget* widget, int key, int afterMs) {
    const QInputDevice* keyboard = QInputDevice::primaryKeyboard();
    user_ = UserLater(afterMs, made_, [widget, key, keyboard](quint64 at) {
        PostKeyStroke(widget, key, Qt::NoModifier, QString(), at, keyboard);
    });
}

KeyLater::~KeyLater() {
    user_.join();
}

WindowCloseLater::WindowCloseLater(QWidget* window, int afterMs) {
    user_ = UserLater(afterMs, made_, [window](quint64) {
        // The window system's request goes through the window's native side, as a window manager's does.
        QMetaObject::invokeMethod(
            window,
            [window] {
                if (QWindow* handle = window->windowHandle()) {
                    handle->close();
                }
            },
            Qt::QueuedConnection);
    });
}

WindowCloseLater::~WindowCloseLater() {
    user_.join();
}

void PressKey(QWidget* target, int key) {
    WaitToPressAfter(LastPressAnywhere());
    QueuePresses(target, key, {Now()}, true);
    KeyQueue::Instance().HandOnAll();
}

void PressKeyTwice(QWidget* target, int key, int gapMs) {
    WaitToPressAfter(LastPressAnywhere(), gapMs);
    QueuePresses(target, key, PressStamps(2, gapMs), true);
    KeyQueue::Instance().HandOnAll();
}

void QueueKeyPresses(QWidget* target, int key, int count, int gapMs) {
    if (count > 0) {
        QueuePresses(target, key, PressStamps(count, gapMs), false);
    }
}

void QueueKeyPressMadeAgo(QWidget* target, int key, int madeMsAgo) {
    QueuePresses(target, key, {Now() - static_cast<quint64>(std::max(madeMsAgo, 0))}, false);
}

namespace {

// One repeat of a held key made at `at`, as the window system reports it.
void QueueRepeat(QWidget* window, int key, quint64 at, KeyRepeats repeats) {
    switch (repeats) {
    case KeyRepeats::Marked:
        QueueKey(window, QEvent::KeyPress, key, at, true);
        break;
    case KeyRepeats::Unmarked:
        QueueKey(window, QEvent::KeyPress, key, at);
        break;
    case KeyRepeats::ReleaseAndPress:
        QueueKey(window, QEvent::KeyRelease, key, at);
        QueueKey(window, QEvent::KeyPress, key, at);
        break;
    }
}

} // namespace

void HoldKeyDown(QWidget* target, int key, int heldMs, int repeatMs, KeyRepeats repeats) {
    WaitToPressAfter(LastPressAnywhere(), heldMs);
    QWidget* window = FocusOn(target);
    const quint64 now = Now();
    const quint64 down = now - static_cast<quint64>(heldMs);
    QueueKey(window, QEvent::KeyPress, key, down, false, target);
    for (quint64 at = down + static_cast<quint64>(repeatMs); at < now; at += static_cast<quint64>(repeatMs)) {
        QueueRepeat(window, key, at, repeats);
    }
    NotePress(target, now);
    KeyQueue::Instance().HandOnAll();
}

// A key's repeat and its release count as its press for the next deliberate press, which a user makes
// later than the double-click interval after them.
void RepeatHeldKey(QWidget* window, int key, KeyRepeats repeats) {
    const quint64 now = Now();
    QueueRepeat(window->window(), key, now, repeats);
    NotePress(window->window(), now);
    KeyQueue::Instance().HandOnAll();
}

void LetGoKey(QWidget* window, int key) {
    const quint64 now = Now();
    QueueKey(window->window(), QEvent::KeyRelease, key, now);
    NotePress(window->window(), now);
    KeyQueue::Instance().HandOnAll();
}

void HoldKey(QWidget* target, int key, int heldMs, int repeatMs, KeyRepeats repeats) {
    const QPointer<QWidget> window(target->window());
    HoldKeyDown(target, key, heldMs, repeatMs, repeats);
    if (window) {
        LetGoKey(window, key);
    }
}

quint64 EventStampNow() {
    return Now();
}

void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void Paste(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

DriverApplication::DriverApplication(int& argc, char** argv) : SafeApplication(argc, argv) {}

bool DriverApplication::notify(QObject* receiver, QEvent* event) {
    KeepOnTheDriversClock(receiver, event);
    return SafeApplication::notify(receiver, event);
}
