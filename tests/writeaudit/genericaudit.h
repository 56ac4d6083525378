#pragma once

#include "tests/writeaudit/writeform.h"

#include <string>

class TConfigForm;

// The write audit of a generic dialog's view (the one its current request shows): an editor's rows
// through "Set Checked"; a list's Edit dialog on a selected row and its Add dialog where the list offers
// Add. `where` names the view ("" or "page <caption>").
void AuditGenericView(TConfigForm* form, const std::string& where, DialogWriteAudit& audit);
