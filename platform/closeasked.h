#pragma once

#include <QtGlobal>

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
// to the program's clock by EventClock).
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
// their behalf count as them), when that key or click was made; else (the window system's close, a
// timer, the program's own work) now.
qint64 AskedAt(const QWidget* window);

} // namespace CloseAsked
