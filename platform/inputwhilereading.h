#pragma once

#include <cstdint>
#include <functional>

#include <QEvent>

class QEvent;
class QObject;
class QWidget;

// Keys and clicks the user made on a window before it showed the switch's values. A window's first
// showing is every read of its values that starts before it has shown them: its first read, and every
// read started before the program's events next run with none of its reads under way (the second read of
// a dialog that reads its mode first and then the values of that mode, the reads of its other requests,
// a read a handler starts as the one before it ends). It ends once such a moment comes and the reads that
// ended since the last one have all shown their values, or once the user writes from the window. A read
// after that is no part of it.
//
// The window system queues input while a read blocks (platform/blockingwait.h) and hands it on once the
// read has ended, when the window shows the values it brought; the reads of a first showing that block
// one after the other hand it on only after the last of them. The user made it on a window that did not
// show those values (or showed none), so a key would land in a text the user never saw, a click on
// whatever the values put under the pointer, and a write button would send values the user never looked
// at. Input made before the last read of the first showing that held it has ended, and handed on after
// that read, is not delivered, and the read says so once. Input handed on while a read is still under
// way (between the rows of a walk, and during an asynchronous read, which holds no input: its request
// keeps what the user typed and says so) acts on what the window shows then and is delivered. Input is
// judged by when it was made (its event's stamp, related to the program's clock by EventClock), not by
// when it is handled.
//
// The application object (SafeApplication) passes every event through Swallows.
namespace InputWhileReading {

// A read of the values a window shows: from its construction to its end. A read made once the window's
// first showing has ended (or of no window) plays no part.
class Period {
public:
    // A read that holds the window's input until it ends (one that blocks). `notice` tells the user that
    // input made meanwhile was left out; it is called at most once, from the delivery of the first such
    // input, until another such read of the first showing starts. Input handed on while another read of
    // the first showing is under way (between the rows of a walk, beside an asynchronous read) is told
    // once none is, after the line that read's end shows.
    Period(QWidget* window, std::function<void()> notice);
    // A read that lets the window's input through as it comes (an asynchronous one), or one that shows
    // nothing on the window (a table the dialog reads for its own checks, whose input made meanwhile was
    // made on what the window's other reads show): it is one of the first showing's reads, and holds
    // nothing back.
    explicit Period(QWidget* window);
    // The read has ended: the window shows what it brought.
    ~Period();
    Period(const Period&) = delete;
    Period& operator=(const Period&) = delete;

    // The read showed the switch's values (it did not fail): without it, the first showing goes on
    // into the window's next read.
    void Shown() { shown_ = true; }

private:
    std::uint64_t id_ = 0;
    bool holdsInput_ = false;
    bool shown_ = false;
};

// The user writes from the window: what the window shows is what the user acts on, and its first
// showing is over, whatever its reads showed. A read after the write (of what the switch took) is no
// part of it, and a second press of the write is the press guard's to judge.
void EndFirstShowing(QWidget* window);

// How far a window's first showing has gone: the number of reads it took so far, how many of them are
// still under way, and whether it has ended.
struct FirstShowing {
    int Reads = 0;
    int Open = 0;
    bool Ended = false;
};
FirstShowing FirstShowingOf(const QWidget* window);

// Whether input of this type acts: a key press (and the shortcut it may be), a mouse press or double
// click, a wheel turn. A release follows a press: it does nothing to a widget whose press was left out,
// and ends the gesture of one whose press was delivered before the read.
bool Acts(QEvent::Type type);

// Whether the event is a key, a click or a wheel turn made on a window during its first showing, before
// the last read of it that held its input has ended, and handed on after that read: such an event is not
// delivered. A click so left out still gives the focus to the control it would have given it to (keys
// typed once the values are shown go where the user clicked), and does nothing else.
bool Swallows(QObject* receiver, QEvent* event);

} // namespace InputWhileReading
