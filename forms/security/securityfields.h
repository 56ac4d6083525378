#pragma once

#include "framework/featurespec.h"

#include <functional>
#include <vector>

// Pieces of the security dialogs' descriptions that several of them share.

// A drop-down list bound to a variable whose value the dialog sets itself (a row status, a delete state):
// bound, never shown.
inline Field HiddenCombo(const char* caption, const char* name, int var) {
    return {.Caption = caption, .Name = name, .Var = var, .Kind = FieldKind::Combo, .Hidden = true};
}

// The button column of the AAA lists: Refresh, the row actions Add, Edit and Delete, each with the
// dialog's own handler, Close.
inline std::vector<Button> AaaListButtons(std::function<void()> add, std::function<void()> edit,
                                          std::function<void()> remove) {
    return {RefreshButton("GetButton"), CreateRowButton("AddButton", std::move(add)),
            ChangeRowButton("EditButton", std::move(edit), "Edit"),
            DeleteRowButton("DeleteButton", std::move(remove)), CloseButton("btnClose")};
}
