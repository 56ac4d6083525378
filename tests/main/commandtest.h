#pragma once

#include "main/commandcatalogue.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class TConfigForm;

// Support for the tests of the menu commands: the program's session aimed at a simulated switch, and a
// watch over the modal dialog a command shows.

// The port of a simulated switch that the test's fixture started: "28", "52" or "OTHER" (a switch with
// another device's sysObjectID); 0 without the fixture.
uint16_t SimPort(const std::string& which);

// Opens the program's session once and aims its defaults at the switch on that port (SNMP v1,
// communities public/private, a time-out of two seconds), with the session values a main window would
// set: the address 127.0.0.1, the sysObjectID it reads from the switch, and UiScale.
void AimSessionAt(uint16_t port, double uiScale = 1.0);

// How long the tests wait for a dialog's first read before they count it as one that never ends: a bound
// against a hang only. A whole table of the 52-port switch, read under the sanitizers on a busy two-core
// machine, can take longer than twenty seconds.
constexpr int kFirstReadMilliseconds = 120000;

// What a command's modal generic dialog showed before the watch closed it.
struct ShownDialog {
    bool shown = false;
    std::string caption;
    // Per view (pages in tab order): the read ended, the number of failures its request counted and the
    // status line the read left.
    struct View {
        bool readEnded = false;
        uint64_t failures = 0;
        std::string status;
        int variables = 0;
        // The OID of the list's last variable (a column of the array read).
        std::string columnOid;
    };
    std::vector<View> views;
};

// Waits until the read that the shown dialog started last (its current view's) has ended, by its end:
// the request is no longer busy and its status line is written.
ShownDialog::View AwaitViewRead(TConfigForm* form);

// Runs `command` (which shows a modal TConfigForm and returns when it is gone). While the dialog is
// open, the watch waits for the first read of each view (switching pages in turn), runs `inspectView`
// on each view once its read has ended (with its position, pages in tab order) and `inspect` on the
// dialog after the last one, when given, and closes it.
ShownDialog WatchGenericDialog(const std::function<void()>& command,
                               const std::function<void(TConfigForm*)>& inspect = {},
                               const std::function<void(TConfigForm*, int view)>& inspectView = {});
