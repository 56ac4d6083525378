#pragma once

// How the locked controls of a list's editor are locked while a row is selected. Apart from the row
// editor, so that a dialog's description names the style without the editor's Qt headers.
enum class RowLockStyle { Disable, ReadOnly };
