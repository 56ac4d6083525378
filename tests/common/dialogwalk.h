#pragma once

#include <functional>
#include <string>
#include <vector>

class QDialog;
struct CommandRow;

// The walk over the dialogs of the menu that the audits share: every command of the catalogue that
// opens a dialog this process can run, and the wait for a shown dialog's first reads.

// One dialog of the menu: a name for reports (the command's handler and title) and its command.
struct AuditedDialog {
    std::string name;
    const CommandRow* row = nullptr;
};

// Every dialog command of the catalogue, in menu order: the generic views, the feature and DDM dialogs
// whose library registered them, and the About box.
std::vector<AuditedDialog> CatalogueDialogs();

// Whether a shown dialog's first reads have ended: a feature dialog's once all its requests are idle, a
// generic dialog's (one a DDM function builds) once its first request is; any other dialog at once.
bool FirstReadsEnded(QDialog* dialog);

// What became of a dialog shown by ShowOnceRead.
struct ShownOnceRead {
    bool shown = false;
    bool readsEnded = true;
};

// Runs the command, which shows a modal dialog; once the dialog's first reads have ended, runs `act` on
// it from inside its loop (never from inside a read: a blocking read processes window messages while it
// waits), then closes it. A dialog whose reads have not ended after twenty seconds is closed without
// `act` (readsEnded false).
ShownOnceRead ShowOnceRead(const std::function<void()>& command, const std::function<void(QDialog*)>& act);
