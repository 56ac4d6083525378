#pragma once

#include "tests/common/dialogwalk.h"
#include "tests/textfit/textfitaudit.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;
struct CommandHost;

// The text-fit audit over the program's dialogs as the menu opens them: every command of the catalogue
// that opens a dialog this process can run (the generic views, the feature and DDM dialogs whose forms
// library registered them, the About box). Each dialog is shown modally by its command, its first reads
// are awaited by their end, and each of its views is audited while it is shown.

// Besides the texts, every window of a dialog must fit a screen of 1280 x 1024 at the first scale
// ("dialog size", the frame's size against the screen's), and no status line may ask its window for
// more width than it would without its text ("status width", the widths with and without): a long
// status line wraps within its dialog and never widens it.

// A finding and where the dialog showed it: "" for the dialog as it opens, "page <caption>" for a page
// of a page dialog, "Add dialog" or "Edit dialog" for the row dialogs of a list (after the page), the
// sub-dialog's caption for a feature dialog's Add or Edit dialog.
struct PlacedFinding {
    std::string where;
    TextFitFinding finding;
};

// What the audit saw of one dialog.
struct DialogAudit {
    // False when the command showed no dialog, or a first read did not end.
    bool shown = false;
    bool readsEnded = true;
    std::vector<PlacedFinding> findings;
};

// A picture taker: gets each audited window with the place the audit saw it in.
using Snapshot = std::function<void(const QWidget* window, const std::string& where)>;

// Runs the dialog's command as the main window runs it (the host gives the main window's parts) against
// the session's switch and audits what it shows:
// - a generic dialog view by view, pages in turn, each once its first read has ended; a list's Edit
//   dialog (on the first row) and Add dialog, as the user reaches them;
// - a feature dialog once its first reads have ended, then each of its Add or Edit dialogs, opened for
//   adding; a generic dialog that a DDM function builds once its first read has ended;
// - any other dialog as it opens.
// Every dialog is closed without writing anything.
DialogAudit AuditDialog(const AuditedDialog& dialog, const CommandHost& host, const Snapshot& snapshot = {});

// "<where>: <finding>", or the finding alone where the dialog showed it as it opened.
std::string DescribePlacedFinding(const PlacedFinding& placed);
