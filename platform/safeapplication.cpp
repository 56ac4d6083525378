#include "platform/safeapplication.h"

#include "platform/defaultbuttons.h"
#include "platform/guardedcall.h"

SafeApplication::SafeApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ApplicationTitle());
    // Enter presses no button a dialog has not named its default.
    installEventFilter(new DefaultButtonRule(this));
}

bool SafeApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
