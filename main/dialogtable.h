#pragma once

#include "main/dialogregistry.h"

#include <span>

// The table each forms library registers its dialogs from: the class name the command catalogue gives
// a dialog, and its factory.
//
//     constexpr DialogRegistration kDialogs[] = {{"TVlanStaticForm", &MakeDialog<TVlanStaticForm>}, ...};
//     void RegisterLayer2Dialogs() { RegisterDialogs(kDialogs); }
struct DialogRegistration {
    const char* className;
    FeatureDialogFactory factory;
};

// The factory of a dialog constructed with its owner alone.
template <typename Form>
QDialog* MakeDialog(QWidget* owner, const FeatureDialogSpec&) {
    return new Form(owner);
}

// Registers every dialog of the table; a class name registered twice raises (see RegisterFeatureDialog).
void RegisterDialogs(std::span<const DialogRegistration> dialogs);
