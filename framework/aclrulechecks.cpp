#include "framework/aclrulechecks.h"

#include "framework/basicformchecks.h"
#include "framework/featureform.h"

#include <QAbstractButton>
#include <QLineEdit>

ValidationRule EmptyEdit(QLineEdit* edit, const char* message) {
    return {.Fails = [edit] { return edit->text().isEmpty(); }, .Message = message, .Focus = edit};
}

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

std::vector<ValidationRule>
TickedButEmptyWhile(QAbstractButton* group, const std::vector<std::pair<QAbstractButton*, QWidget*>>& pairs,
                    const char* message) {
    std::vector<ValidationRule> rules = TickedButEmpty(pairs, message);
    for (ValidationRule& rule : rules) {
        rule.Fails = [group, fails = rule.Fails] { return group->isChecked() && fails(); };
    }
    return rules;
}

ValidationRule TickedButNotMac(QAbstractButton* box, QLineEdit* edit) {
    return {.Fails = [=] { return box->isChecked() && !CheckMacAddressText(edit); }, .Focus = edit};
}

std::vector<ValidationRule> MacAddressChecks(const TFeatureForm& form) {
    std::vector<ValidationRule> rules;
    for (const auto& [box, edit] : {std::pair{"cbxSource", "SourceMACEdit"},
                                    {"cbxDestination", "DestMACEdit"},
                                    {"cbxMaskSource", "MaskSourceEdit"},
                                    {"cbxMaskDestination", "MaskDestinationEdit"}}) {
        rules.push_back(TickedButNotMac(form.Find<QAbstractButton>(box), form.Find<QLineEdit>(edit)));
    }
    return rules;
}

ValidationRule TickedButNotIpv4(QAbstractButton* box, QLineEdit* edit, const char* message) {
    return {.Fails = [=] { return box->isChecked() && !CheckIPv4AddressText(edit); },
            .Message = message,
            .Focus = edit};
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
