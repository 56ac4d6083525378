#pragma once

#include "tests/writeaudit/writeform.h"

#include <string>

class TConfigForm;

// The write audit of a generic dialog's view (the one its current request shows): an editor's rows
// through "Set Checked"; a list's Edit dialog on a selected row and its Add dialog where the list offers
// Add. `where` names the view ("" or "page <caption>").
void AuditGenericView(TConfigForm* form, const std::string& where, DialogWriteAudit& audit);

// Typing before the first read in the generic dialog just opened: its editor of scalars, its first read
// slowed by `slow` (RunEarlyTyping).
void TypeEarlyInGenericView(TConfigForm* form, bool press, SlowAnswers& slow, DialogWriteAudit& audit);

// "page <caption>" for a view of a dialog of pages, else "".
std::string PageCaption(TConfigForm* form);
