#pragma once

#include <QApplication>

// The application object. Its notify() is the last safety net: an exception that escaped an event
// handler is shown instead of unwinding through Qt's event loop. It also holds the rule of what Enter
// presses in a dialog (platform/defaultbuttons.h), the guard that gives a write button one press per
// write (platform/pressguard.h), what waits while a request blocks (platform/blockingwait.h), the input
// made before a blocking read showed its values (platform/inputwhilereading.h), the rule that the mouse
// wheel changes only the control that has the focus (platform/wheelfocus.h) and when the user asked for
// the close a window handles (platform/closeasked.h).
class SafeApplication : public QApplication {
public:
    SafeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
