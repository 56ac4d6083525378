#pragma once

#include <QtGlobal>

class QAbstractButton;
class QEvent;
class QObject;
class QWidget;

// When the user asked for the close a window handles now. A close is not always handled when it was
// asked for: a request that blocks keeps its window open and asks the close again once it has let go,
// and a key or a click made while a request blocked is handled after it (platform/blockingwait.h). A
// window that tells what ended after the user closed it goes by when the close was asked, on the
// program's steady clock (EventClock::Now()).
//
// The application object (SafeApplication) passes every event it delivers through a Delivery.
namespace CloseAsked {

// One event being delivered: a key or a click notes its window and when it was made (its stamp, related
// to the program's clock by EventClock), as does the window system's close that said when it was asked
// for.
class Delivery {
public:
    Delivery(const QObject* receiver, const QEvent* event);
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
};

// Closes the window as a close the user asked for at `askedAt` and that was put off until now.
void CloseAsAskedAt(QWidget* window, qint64 askedAt);

// When the user asked for the close that `window` handles now: the time CloseAsAskedAt gave; else, for
// a close that a key or a click on the window asks for (Escape, a Close button; the close events sent on
// their behalf count as them), when that key or click was made; for the window system's close of the
// window, when the window system says the user asked for it (NoteWindowSystemClose); else (a window
// system that says nothing of it, a timer, the program's own work) now.
qint64 AskedAt(const QWidget* window);

// The window system asks to close a native window: a window manager's close (its close button, Alt+F4)
// carries the time the user asked for it on the window system's clock, the one that stamps keys and
// clicks (`stamp`; 0 where it gives none). The close it brings may be handled long after, as a request
// that blocks holds it with the user's keys and clicks: the window system's next close of that window
// counts from `stamp`. Fed by the X11 window system's messages (platform/x11closes.h).
void NoteWindowSystemClose(quintptr nativeWindow, quint64 stamp);

// A button whose click closes its window (a dialog's Close): a close the user asks for.
void MarkAsClose(QAbstractButton* button);

// A modal box is about to tell `window` the outcome of a write that blocked, and the window closes once
// that outcome has been told. The keys and clicks the user made on the window while the write held them
// would reach it only once the box is up, which drops them all: a close among them would be lost, and
// the window stay open although the user closed it. So they are handed on now, before the box: the
// window's closes (Escape, a click on a button marked as its close, the window system's close) reach it
// and wait for the write's outcome; the rest of the input that acts is dropped, as the box would drop it.
void HandOnClosesBeforeBox(QWidget* window);

// Whether the event is input that acts and is dropped by HandOnClosesBeforeBox; the application object
// asks for every event, and does not deliver such input.
bool DroppedBeforeBox(QObject* receiver, QEvent* event);

} // namespace CloseAsked
