#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QElapsedTimer>
#include <QPointer>
#include <QtGlobal>

class QEvent;
class QKeyEvent;
class QObject;
class QTimer;
class QWidget;

// A key held down is one press, however the window system reports its repeats: as presses marked
// auto-repeated; as presses of a key the user has not let go; or, as an X server does, as a release and a
// press carrying one stamp each time, mostly not marked (Qt's X11 plugin marks the pair only when it
// finds the press already queued behind the release). And a held key acts in the window it went down in
// only: its repeats and its release never reach a window that took the focus after it (the window behind
// a dialog its press closed, a dialog or a box its press opened).
//
// Space and Select click a button when they are let go, so a release at a button is held back until it is
// known to be the user's: a press of the same key with the same stamp makes it a repeat's release, and it
// is dropped; any other input, or a short wait with none, makes it the user's, and it is delivered then,
// before that input. Where the window system can tell that the key is still down when the wait ends, the
// release is a repeat's whose press the program has not received yet (it was busy, or the machine was):
// it is held back on until that press or other input comes, or the key is up, for a repeat's gap at the
// most. A held Space clicks once, when the user lets go, and the button shows pressed until then.
//
// The press guard asks about every key event as it passes the application object. An event passes more
// than once (the window, then the widget that has the focus): the key's state moves on at its first pass
// only, before a release held back is delivered (whose click may handle further input meanwhile), and
// each pass is judged for its own receiver.
class HeldKeys {
public:
    enum class Verdict {
        // A press or a release of its own.
        Deliver,
        // A held key's repeat, in the window the key went down in: it may type, it presses no button.
        Repeat,
        // A held key's repeat or release in a window that took the focus after the key went down.
        Drop,
        // A release at a button, held back until it is known whether it is the user's.
        HoldBack,
    };

    HeldKeys();
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // At the first pass of a key event (a press, a release, the shortcut override that comes before a
    // press) made at `made` on the program's clock, before anything else is delivered: the key's state
    // moves on. Returns whether the event is a held key's repeat (a release: a repeat's, as marked).
    bool Note(const QKeyEvent* event, qint64 made);
    // Then, before the first pass of any input event: a release held back is dropped when the event is the
    // press that repeats it, and is otherwise delivered now, so that input keeps its order.
    void BeforeInput(const QEvent* event);
    // Judges one pass of a key event for its receiver; `repeat` is what Note said of it.
    Verdict Judge(QObject* receiver, const QKeyEvent* event, bool repeat);
    // Delivers a release held back at once, as the user's: for a caller that knows that no press of its
    // stamp follows.
    void DeliverHeldRelease();

    // A held key's repeats come closer together than this; a press of a key the program saw go down and
    // never saw let go, made longer after its last press, is a press of its own (its release went to
    // another program).
    static constexpr qint64 kRepeatGapMs = 1000;
    // How long a release at a button is held back, at the least, when no other input comes: a repeat's
    // press follows its release at once. While the key is still down at the window system, the wait is
    // made again, up to kRepeatGapMs after the release.
    static constexpr int kHoldBackMs = 50;

private:
    struct Key {
        // The window system's scan code, else Qt's key code.
        quint64 Id = 0;
        // Whether the user holds it down, and when its last press or repeat was made.
        bool Down = false;
        qint64 LastMade = 0;
        // The stamp of its last release not marked as a repeat's (0: none since its last press).
        quint64 ReleaseStamp = 0;
        // The window its press went down in, once a widget took it.
        bool HasWindow = false;
        QPointer<QWidget> Window;
    };
    struct HeldRelease {
        quint64 KeyId = 0;
        quint64 Stamp = 0;
        QPointer<QObject> Receiver;
        std::unique_ptr<QKeyEvent> Event;
        // Whether the wait has ended and one pass through the event loop is left (for input already
        // received by then).
        bool Confirming = false;
        // Since the release was held back.
        QElapsedTimer Since;
    };

    Key& KeyOf(const QKeyEvent* event);
    static bool MoveOn(Key& key, const QKeyEvent* event, qint64 made);
    void Hold(QObject* receiver, const QKeyEvent* event, const Key& key);
    void OnWaitEnded();

    std::vector<Key> keys_;
    std::optional<HeldRelease> held_;
    // The release being delivered after it was held back.
    const QEvent* delivering_ = nullptr;
    // The press a shortcut override offered, judged; the key press of the same key and stamp that follows
    // takes the same judgement.
    struct Offered {
        quint64 KeyId = 0;
        quint64 Stamp = 0;
        bool Repeat = false;
    };
    std::optional<Offered> offered_;
    QPointer<QTimer> wait_;
};
