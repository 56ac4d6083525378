#include "framework/aclrulechecks.h"

#include "framework/basicformchecks.h"

#include <QAbstractButton>
#include <QLineEdit>

ValidationRule TickedButEmpty(QAbstractButton* box, QWidget* control, const char* message) {
    return {.Fails = [box, control] { return box->isChecked() && ControlText(control).isEmpty(); },
            .Message = message,
            .Focus = control};
}

std::vector<ValidationRule> TickedButEmpty(const std::vector<std::pair<QAbstractButton*, QWidget*>>& pairs,
                                           const char* message) {
    std::vector<ValidationRule> rules;
    for (const auto& [box, control] : pairs) {
        rules.push_back(TickedButEmpty(box, control, message));
    }
    return rules;
}

ValidationRule TickedOutOfRange(QAbstractButton* box, QLineEdit* edit, int low, int high,
                                const char* message) {
    return {.Fails =
                [=] {
                    bool number = false;
                    const int value = edit->text().toInt(&number);
                    return box->isChecked() && (!number || value < low || value > high);
                },
            .Message = message,
            .Focus = edit};
}

ValidationRule BothTicked(QAbstractButton* first, QAbstractButton* second, const char* message) {
    return {.Fails = [=] { return first->isChecked() && second->isChecked(); }, .Message = message};
}
