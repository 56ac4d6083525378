#pragma once

#include "tests/writeaudit/writeform.h"

class QDialog;

// The write audit of a feature dialog once its first reads have ended: its fields through the buttons
// that write them (row actions, the dialog's own write buttons) and its Add and Edit sub-dialogs.
void AuditFeatureDialog(QDialog* dialog, DialogWriteAudit& audit);

// Typing before the first read in the feature dialog just opened: the edits of its first request of
// scalars, its first read slowed by `slow` (RunEarlyTyping).
void TypeEarlyInFeatureDialog(QDialog* dialog, bool press, SlowAnswers& slow, DialogWriteAudit& audit);
