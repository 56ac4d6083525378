#pragma once

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;
struct CommandHost;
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
// waits), then closes it. A dialog whose reads have not ended within kFirstReadMilliseconds is closed without
// `act` (readsEnded false).
ShownOnceRead ShowOnceRead(const std::function<void()>& command, const std::function<void(QDialog*)>& act);

// Where a dialog showed a window of its own: "" for the dialog as it opens, "page <caption>" for a page
// of a page dialog, "Add dialog" or "Edit dialog" for the row dialogs of a list (after the page), the
// sub-dialog's caption for a feature dialog's Add or Edit dialog.
using WindowVisit = std::function<void(QWidget* window, const std::string& where)>;

// What became of a dialog whose windows were visited.
struct VisitedDialog {
    // False when the command showed no dialog.
    bool shown = false;
    // False when a first read did not end.
    bool readsEnded = true;
};

// Runs the dialog's command as the main window runs it (the host gives the main window's parts) and
// visits each window it shows, as a user reaches them:
// - a generic dialog view by view, pages in turn, each once its first read has ended; a list's Edit
//   dialog (on the first row) and Add dialog;
// - a feature dialog once its first reads have ended, then each of its Add or Edit dialogs, opened for
//   adding; a generic dialog that a DDM function builds once its first read has ended;
// - any other dialog (the About box) as it opens.
// Every dialog is closed without writing anything.
VisitedDialog VisitDialogWindows(const AuditedDialog& dialog, const CommandHost& host,
                                 const WindowVisit& visit);
