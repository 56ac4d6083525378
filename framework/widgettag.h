#pragma once

class QObject;

// The integer Tag that callers and panels put on a control to mark a role: 99 on an editor row's control
// (the row may stay empty), 100 on a RowStatus row's control (always written when ticked), 6666 on the
// box of a hidden row, 1 on the write button of an Add or Edit dialog (close after writing). A control
// without a Tag reads 0.
int Tag(const QObject* object);
void SetTag(QObject* object, int tag);
