#pragma once

#include "tests/common/dialogwalk.h"
#include "tests/writeaudit/writeform.h"

#include <functional>
#include <string>
#include <vector>

class QDialog;
struct CommandHost;

// The write audit over the program's dialogs as the menu opens them: for every enabled control bound to
// a variable that one of the dialog's write buttons sends, another valid value of its syntax and input
// rule, then values too short, too long, out of range, emptied and holding a character the switch's
// strings cannot carry, then a reset, a refused value and a valid one; each written through the
// dialog's write button, pressed as a user presses it, and judged against the SETs the switch logged.
// The generic views (an editor's rows, a list's Edit and Add dialogs) and the feature dialogs (their
// fields in row and Add mode through the kit's row actions or the dialog's own write buttons, their
// sub-dialogs) are driven; the others are listed as not driven, with why.
//
// What is judged (writeform.h):
// - a SET carries the control's variable exactly as the control showed it when the write read it, as
//   the variable's syntax converts it, at the row the selection or the index fields name; every other
//   varbind holds what its own control shows;
// - a value the syntax cannot hold as shown (a width of its own, a character outside the switch's
//   strings, a number beyond its type) is never written: it is refused before any SET, and a refusal of
//   the kit (an input rule, a value check, the generic editor) names the field by its caption or puts
//   the focus on it; a dialog's own check answers in the texts it was given (counted apart);
// - after a refusal the edit holds what was typed or what it held when the user entered it, never an
//   earlier row's value; an emptied field may also be left out of the SET (the switch keeps its value);
// - a valid value a dialog refuses for a rule of its own, or leaves out of its write, is listed as not
//   driven with the dialog's answer, and that control's other cases are not run;
// - a text holding a character the edit does not show as itself (U+0085, U+009B, U+00AD, U+00A0) is
//   refused with the character's code named, and for U+00A0 with a plain space asked for;
// - once for each write button: a double click (queued, or handled one click after the other) writes no
//   more than one click and says nothing more after the switch took it; a click during a read of the
//   form's request writes every variable the click at rest writes, as the controls showed them at the
//   click, or nothing and says why; Space and Enter twice, Space during a slowed write, Enter held with
//   marked repeats, and Enter and Space held with their repeats as an X server makes them write no more
//   than one click; a write whose last (or first) SET the switch refuses is told, and not sent again;
// - after every write the status line tells what its boxes told: the failure, the doubt, the hint, what
//   was not sent; after a refused write it never says "Ok!" alone;
// - a question whose default answer writes nothing is pressed past as a user goes on: once more, then
//   with its other answer;
// - no message tells of a reply taken for another request's.

// The dialogs of the catalogue the audit of one process covers: with `shard` of `shards`, every
// `shards`-th dialog from position `shard`; for the 52-port switch (`perModelOnly`), of the generic views
// over a per-model array and the feature dialogs with a request over one. A generic view that opens
// the same view over the same array with the same settings as a command before it is left out
// (`repeats` counts them).
struct AuditSelection {
    std::vector<AuditedDialog> Dialogs;
    int Repeats = 0;
};
AuditSelection SelectDialogs(int shard, int shards, bool perModelOnly, const CommandHost& host);

// Runs the dialog's command as the main window runs it and audits the writes of what it shows.
DialogWriteAudit AuditDialogWrites(const AuditedDialog& dialog, const CommandHost& host);

// "<where>: <control>, <case>: showed "<text>"; <outcome>".
std::string DescribeFinding(const WriteFinding& finding);
std::string DescribeUndriven(const Undriven& undriven);
// The controls not driven for the same reason in the same place, as one entry naming them all.
std::vector<Undriven> GroupUndriven(const std::vector<Undriven>& undriven);
