#pragma once

#include "platform/safeapplication.h"

#include <atomic>
#include <functional>
#include <thread>

#include <QPointer>
#include <QString>

class QEvent;
class QLineEdit;
class QObject;
class QWidget;

// The user's hands: a mouse click in the middle of a widget (a button, a check box), key presses on the
// widget that has the keyboard focus, and typing that replaces an edit's text key by key, so that input
// rules and signals see what a user's input makes.
//
// Every press is stamped by one clock, the driver's: milliseconds of a steady clock, never ahead of it
// (a double click stamps its first press gapMs in the past), as a window system stamps what the user did
// when it was done. A press the driver makes by itself (Click, PressKey, HoldKey's first press, the first
// press of a double click) is a deliberate one: it comes at least the double-click interval after the
// driver's last press on the same button (for a key, after its last press anywhere), and the driver waits
// for that when it must, the program handling nothing meanwhile.

void Click(QWidget* widget);
void Type(QLineEdit* edit, const QString& text);
// Pasting a text copied elsewhere over the edit's text, as Ctrl+V does: what keys cannot type (a line
// break or a tab copied with a name) goes in as it stands.
void Paste(QLineEdit* edit, const QString& text);
// A click on a widget that the window system has delivered and the program has not handled yet: it was
// made now and runs at the next processing of window messages.
void QueueClick(QWidget* widget);
// A user's double click that the program has not handled yet: two queued clicks stamped gapMs apart.
void QueueDoubleClick(QWidget* widget, int gapMs = 60);
// A user's double click: two clicks whose events are stamped gapMs apart, handled one after the other.
void DoubleClick(QWidget* widget, int gapMs = 60);

// A user's click on the widget made afterMs from now, whatever the program is doing then: a write that
// blocks holds the window messages, and the window system queues the click meanwhile. It is handled at
// the first processing of window messages after it was made. The widget must outlive the object, whose
// end waits until the click has been made.
class ClickLater {
public:
    ClickLater(QWidget* widget, int afterMs);
    ~ClickLater();
    ClickLater(const ClickLater&) = delete;
    ClickLater& operator=(const ClickLater&) = delete;

    // Whether the user has made it (handed it to the window system).
    bool Made() const { return made_; }

private:
    std::atomic<bool> made_{false};
    QPointer<QWidget> widget_;
    std::atomic<quint64> madeAt_{0};
    std::thread user_;
};

// Runs the step when the program next takes the user's input, as it would take a click made now: at once
// in an idle event loop, between the rows of a walk that blocks, once the wait of a request that blocks
// has ended (while a request waits, the user's input waits in the window system's queue). The step does
// not run once `context` is gone.
void AtUsersTurn(QObject* context, std::function<void()> step);

// A user's typing on the widget made afterMs from now, as ClickLater's click: each character of `text`
// (letters and digits) pressed and released, `modifiers` held ("a" with Qt::ControlModifier is Ctrl+A).
// The keys go to the widget itself, the one that had the keyboard focus when they were made.
class KeysLater {
public:
    KeysLater(QWidget* widget, const QString& text, int afterMs,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    ~KeysLater();
    KeysLater(const KeysLater&) = delete;
    KeysLater& operator=(const KeysLater&) = delete;

    // Whether the user has made it (handed it to the window system).
    bool Made() const { return made_; }

private:
    std::atomic<bool> made_{false};
    std::thread user_;
};

// A user's press and release of one key (Qt::Key_Escape, say) on the widget made afterMs from now, as
// KeysLater's keys.
class KeyLater {
public:
    KeyLater(QWidget* widget, int key, int afterMs);
    ~KeyLater();
    KeyLater(const KeyLater&) = delete;
    KeyLater& operator=(const KeyLater&) = delete;

    // Whether the user has made it (handed it to the window system).
    bool Made() const { return made_; }

private:
    std::atomic<bool> made_{false};
    std::thread user_;
};

// The user's close of a window through the window system (the window manager's close button, Alt+F4)
// made afterMs from now: the window system asks the window to close at the next processing of window
// messages, also while a request blocks. The window must outlive the object.
class WindowCloseLater {
public:
    WindowCloseLater(QWidget* window, int afterMs);
    ~WindowCloseLater();
    WindowCloseLater(const WindowCloseLater&) = delete;
    WindowCloseLater& operator=(const WindowCloseLater&) = delete;

    // Whether the user has made it (handed it to the window system).
    bool Made() const { return made_; }

private:
    std::atomic<bool> made_{false};
    std::thread user_;
};

// Keys are Qt::Key_Space, Qt::Key_Return and Qt::Key_Enter (the keypad's), Qt::Key_Escape, letters and
// digits. Each press goes with its release; each goes to the widget that has the keyboard focus in the
// window that takes keys when it is handled (a modal window over the target's window, else the target's
// window), as a real keyboard's do.

// The focus on the target, one press and release, handled now.
void PressKey(QWidget* target, int key);
// The focus on the target, two presses stamped gapMs apart, handled one after the other: the second goes
// to whatever has the keyboard focus once the first has been handled (a window the first opened handles
// the second inside its own loop).
void PressKeyTwice(QWidget* target, int key, int gapMs = 60);
// The focus on the target, key presses the window system has delivered and the program has not handled
// yet: the last made now, the others gapMs apart before it. They run at the next processing of window
// messages, each to the focus widget of the window then.
void QueueKeyPresses(QWidget* target, int key, int count, int gapMs = 60);
// The focus on the target, one key press (and release) the window system delivered `madeMsAgo` ago and the
// program has not handled yet: a press made while a write that blocks held the window messages. It runs
// at the next processing of window messages, to the focus widget of the window then.
void QueueKeyPressMadeAgo(QWidget* target, int key, int madeMsAgo);
// How a window system reports the repeats of a held key: as presses marked auto-repeated; as presses
// not marked, with no release between them; or as an X server does, a release and a press carrying one
// stamp each time, neither marked (Qt's X11 plugin marks them only when it finds the press already
// queued behind the release, which it mostly does not).
enum class KeyRepeats { Marked, Unmarked, ReleaseAndPress };
// The focus on the target, a key held down: one press, a repeat every repeatMs over heldMs (stamped as
// made then, delivered without waiting, each to the focus widget of the window then), one release, handled
// now.
void HoldKey(QWidget* target, int key, int heldMs = 1500, int repeatMs = 65,
             KeyRepeats repeats = KeyRepeats::Marked);
// The same in two steps: the key pressed and held (its press and its repeats handled now), and let go
// later (its release made now, to the focus widget of the window then, handled now).
void HoldKeyDown(QWidget* target, int key, int heldMs, int repeatMs = 65,
                 KeyRepeats repeats = KeyRepeats::Marked);
void LetGoKey(QWidget* window, int key);
// One more repeat of a key held down, made now (to the focus widget of the window then), handled now: a
// key held in real time.
void RepeatHeldKey(QWidget* window, int key, KeyRepeats repeats);
// The stamp the window system gives an event made now, on the driver's clock: for a test that makes
// window-system events of its own.
quint64 EventStampNow();

// The test programs' application object: the program's own, on the driver's clock. The test library's
// own presses (direct QTest calls) are stamped as made when they are delivered, and those that could
// press a button are deliberate presses as the driver's own are.
class DriverApplication : public SafeApplication {
public:
    DriverApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
