#include "framework/basicformchecks.h"

#include "framework/featurechecks.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

namespace {

bool IsDecimalText(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool Refuse(QWidget* form, QWidget* control, std::string_view message) {
    ShowInformation(ToWidgetText(message), form);
    if (control != nullptr && control->isEnabled()) {
        control->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

} // namespace

MacTextVerdict JudgeMacAddressText(std::string_view text) {
    if (text.empty()) {
        return MacTextVerdict::Empty;
    }
    const char separator = text.find('-') != std::string_view::npos   ? '-'
                           : text.find('.') != std::string_view::npos ? '.'
                                                                      : '\0';
    if (separator == '\0') {
        return IsHexDigitsText(text, 12) ? MacTextVerdict::Valid : MacTextVerdict::Invalid;
    }
    int groups = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        const std::string_view group =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!IsHexDigitsText(group, 2)) {
            return MacTextVerdict::Invalid;
        }
        ++groups;
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return groups == 6 ? MacTextVerdict::Valid : MacTextVerdict::Invalid;
}

bool IsIPv4AddressText(std::string_view text) {
    int parts = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('.', start);
        const std::string_view part =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!IsDecimalText(part, 3) || std::stoi(std::string(part)) > 255) {
            return false;
        }
        ++parts;
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return parts == 4;
}

QString ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        return combo->currentText();
    }
    return QString();
}

bool CheckRequiredIfChecked(QWidget* form, QAbstractButton* box, QWidget* control, std::string_view message) {
    if (box == nullptr || !box->isChecked() || !ControlText(control).isEmpty()) {
        return true;
    }
    return Refuse(form, control, message);
}

bool CheckRequired(QWidget* form, QWidget* control, std::string_view message) {
    if (control == nullptr || !ControlText(control).isEmpty()) {
        return true;
    }
    return Refuse(form, control, message);
}

bool IsMacAddressText(QLineEdit* edit) {
    if (IsHexDigitsText(FromWidgetText(edit->text()), 12)) {
        return true;
    }
    ShowInformation(QString::fromLatin1(kMacAddressMessage), edit->window());
    return false;
}

bool CheckMacAddressText(QLineEdit* edit) {
    switch (JudgeMacAddressText(FromWidgetText(edit->text()))) {
    case MacTextVerdict::Valid:
        return true;
    case MacTextVerdict::Empty:
        ShowInformation(QString::fromLatin1(kEmptyMacAddressMessage), edit->window());
        return false;
    case MacTextVerdict::Invalid:
        break;
    }
    ShowInformation(QString::fromLatin1(kMacAddressMessage), edit->window());
    return false;
}

bool CheckIPv4AddressText(QLineEdit* edit) {
    return IsIPv4AddressText(FromWidgetText(edit->text()));
}
