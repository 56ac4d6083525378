#pragma once

#include "framework/validationlist.h"

#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

// Pieces of the rule dialogs' check lists.

// Fails when the box is ticked and the control's text is empty; the control gets the focus.
ValidationRule TickedButEmpty(QAbstractButton* box, QWidget* control, const char* message);
// The same test for several pairs, in order.
std::vector<ValidationRule> TickedButEmpty(const std::vector<std::pair<QAbstractButton*, QWidget*>>& pairs,
                                           const char* message);
// Fails when the box is ticked and the edit's text is not a whole number from low to high.
ValidationRule TickedOutOfRange(QAbstractButton* box, QLineEdit* edit, int low, int high,
                                const char* message);
// Fails when both boxes are ticked.
ValidationRule BothTicked(QAbstractButton* first, QAbstractButton* second, const char* message);
