#pragma once

#include "platform/promptservice.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

// One check of a dialog's ordered validation list: when `Fails` holds, `Message` is shown (a plain message
// box of the given kind) and `Focus`, when it is enabled, becomes the focus. A check that shows its own
// message (a shared text check) leaves `Message` empty.
struct ValidationRule {
    std::function<bool()> Fails;
    std::string Message;
    QWidget* Focus = nullptr;
    PromptKind Kind = PromptKind::Information;
};

// Runs the checks in order; the first that fails is reported and ends the run with false. Before a check
// runs, an edit it points at (`Focus`, enabled and not read-only) that holds a character it does not show
// as what it is (a no-break space, a control character) is refused naming that character and the field,
// by the label of its form row: the check's own message would not say what is wrong.
bool PassValidation(const std::vector<ValidationRule>& rules, QWidget* parent);

// The first enabled control of the list (an edit or a combo box) that shows nothing, or null: the field
// that a refusal of empty fields in the dialog's own words points at (a rule's Focus).
QWidget* FirstEmptyField(const std::vector<QWidget*>& controls);
// Puts the focus on that field, after a refusal shown in the status line; whether there was one.
bool FocusFirstEmpty(const std::vector<QWidget*>& controls);
