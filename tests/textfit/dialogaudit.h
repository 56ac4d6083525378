#pragma once

#include "tests/textfit/textfitaudit.h"

#include <functional>
#include <string>
#include <vector>

class QDialog;
struct CommandRow;

// The text-fit audit over the program's dialogs as the menu opens them: every command of the catalogue
// that opens a dialog this process can run (the generic views, the feature and DDM dialogs whose forms
// library registered them, the About box). Each dialog is shown modally by its command, its first read
// of every view is awaited by its end, and each view is audited while it is shown.

// One dialog of the audit: a name for the report (the command's handler and title) and its command.
struct AuditedDialog {
    std::string name;
    const CommandRow* row = nullptr;
};

// Every dialog command of the catalogue, in menu order; feature and DDM dialogs only where registered.
std::vector<AuditedDialog> CatalogueDialogs();

// A finding and where the dialog showed it: "" for the dialog as it opens, "page <caption>" for a page
// of a page dialog, "Add dialog" or "Edit dialog" for the row dialogs of a list (with the page first).
struct PlacedFinding {
    std::string where;
    TextFitFinding finding;
};

// What the audit saw of one dialog.
struct DialogAudit {
    // False when the command showed no dialog or a view's first read did not end.
    bool shown = false;
    bool readsEnded = true;
    std::vector<PlacedFinding> findings;
};

// A picture taker: gets each audited window with the place the audit saw it in.
using Snapshot = std::function<void(const QWidget* window, const std::string& where)>;

// Runs the dialog's command against the session's switch and audits the dialog it shows. A generic
// dialog is audited view by view, pages in turn, each once its first read has ended; a list view's Add
// dialog and Edit dialog (on the first row) are opened and audited too, as the user reaches them, and
// closed without writing.
DialogAudit AuditDialog(const AuditedDialog& dialog, const Snapshot& snapshot = {});

// "<where>: <finding>", or the finding alone where the dialog showed it as it opened.
std::string DescribePlacedFinding(const PlacedFinding& placed);
