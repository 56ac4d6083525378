#include "platform/safeapplication.h"

#include "platform/blockingwait.h"
#include "platform/closeasked.h"
#include "platform/defaultbuttons.h"
#include "platform/guardedcall.h"
#include "platform/inputwhilereading.h"
#include "platform/pressguard.h"
#include "platform/wheelfocus.h"
#include "platform/x11closes.h"

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle());
    // Enter presses no button a dialog has not named its default.
    installEventFilter(new DefaultButtonRule(this));
    // The wheel changes only the control that has the focus.
    installEventFilter(new WheelFocusRule(this));
    // A window manager's close counts from when the user asked for it.
    NoteX11Closes(*this);
}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    // Work and input that wait for a blocking request to end are taken, to be posted again then.
    if (BlockingWait::Holds(receiver, event)) {
        return true;
    }
    // Input made while a write blocked, handed on before the box that tells its outcome: only a close
    // acts; the rest is dropped, as the box would drop it, unseen by the guards below.
    if (CloseAsked::DroppedBeforeBox(receiver, event)) {
        return true;
    }
    // A press the button must not take now (its write is under way, the press repeats a key held down)
    // is not delivered at all, nor is input made on a window before a blocking read showed its values. A
    // press the guard refuses is refused as one press: nothing tells of it.
    const PressGuard::Delivery delivery(receiver, event);
    if (delivery.Refused() || InputWhileReading::Swallows(receiver, event)) {
        return true;
    }

    const BlockingWait::Delivery handedOn;
    // A close this event asks for goes by when the user made it.
    const CloseAsked::Delivery closeSource(receiver, event);
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
