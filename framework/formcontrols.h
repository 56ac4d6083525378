#pragma once

#include <QColor>

class QWidget;

// Control colours and the operations that switch or clear all controls of a form at once.
//
// The system colours a dialog paints its edits and combo boxes in: the window colour for a control that
// takes input, the menu colour for a disabled one, the button-face colour for a read-only one.
enum class ControlColour { Window, Menu, ButtonFace };

QColor SystemColour(ControlColour colour);
// Paints the control's input area (its base colour) in the colour.
void PaintControl(QWidget* control, ControlColour colour);
// The colour of the control's input area.
QColor PaintedColour(const QWidget* control);

// Marks a widget as a form of its own inside another (an embedded port selector): the operations below
// leave its controls alone, as they belong to that form and not to the one around it.
void MarkAsEmbeddedForm(QWidget* form);

// Disables (painted in the button-face colour) or enables (painted in the window colour) every edit and
// combo box of the form whose flag is set; check boxes are switched without changing their colour.
void DisableFormControls(QWidget* form, bool edits, bool combos, bool checks);
void EnableFormControls(QWidget* form, bool edits, bool combos, bool checks);

// Empties every edit (first flag), empties every combo box and selects its first item (second flag), and
// unticks every check box when the third flag is set, ticks it when it is not.
void ClearFormControls(QWidget* form, bool edits, bool combos, bool checks);
