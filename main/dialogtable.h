#pragma once

#include "main/dialogregistry.h"

#include <concepts>

#include <QDialog>
#include <QMetaObject>

// How each forms library registers its dialogs: by their classes. A dialog is registered under its
// class name, which is the name the command catalogue gives it:
//
//     void RegisterLayer2Dialogs() { RegisterDialogs<TVlanStaticForm, TVLanCurrentTableForm, ...>(); }

// A dialog class that declares Q_OBJECT itself, so that its meta-object names it and not a base class.
template <typename Form>
concept NamedDialogClass = std::derived_from<Form, QDialog> &&
    std::same_as<decltype(&Form::qt_metacall), int (Form::*)(QMetaObject::Call, int, void**)>;

// The factory of a dialog constructed with its owner alone.
template <NamedDialogClass Form>
QDialog* MakeDialog(QWidget* owner, const FeatureDialogSpec&) {
    return new Form(owner);
}

// Registers the dialog under its class name with its factory (by default, constructed with its owner
// alone); a class name registered twice raises (see RegisterFeatureDialog).
template <NamedDialogClass Form>
void RegisterDialog(FeatureDialogFactory factory = &MakeDialog<Form>) {
    RegisterFeatureDialog(Form::staticMetaObject.className(), factory);
}

// Registers each dialog, constructed with its owner alone, under its class name.
template <NamedDialogClass... Forms>
void RegisterDialogs() {
    (RegisterDialog<Forms>(), ...);
}
