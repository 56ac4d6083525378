#pragma once

#include <QApplication>

// The application object. Its notify() is the last safety net: an exception that escaped an event
// handler is shown instead of unwinding through Qt's event loop. It also holds the rule of what Enter
// presses in a dialog (platform/defaultbuttons.h), the guard that gives a write button one press per
// write (platform/pressguard.h), what waits while a request blocks (platform/blockingwait.h) and the
// input made before a blocking read showed its values (platform/inputwhilereading.h).
class SafeApplication : public QApplication {
public:
    SafeApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
