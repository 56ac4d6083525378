#pragma once

#include <string_view>

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

// The field checks of the rule and profile dialogs. Each returns true when the check passes; on failure it
// shows its message in a plain message box and returns false.

inline constexpr const char* kMacAddressMessage = "Please enter a valid MAC address!";
inline constexpr const char* kEmptyMacAddressMessage = "Please enter a valid MAC Address";

// How a MAC address text fares with CheckMacAddressText.
enum class MacTextVerdict { Valid, Empty, Invalid };
// Six groups of exactly two hexadecimal digits joined by "-" (or by "." when the text holds no "-"), or
// twelve hexadecimal digits without separators.
MacTextVerdict JudgeMacAddressText(std::string_view text);
// Four parts of one to three decimal digits, each at most 255, joined by dots.
bool IsIPv4AddressText(std::string_view text);

// The box is not ticked, or the control's text is not empty. On failure the control becomes the form's
// focus when it is enabled.
bool CheckRequiredIfChecked(QWidget* form, QAbstractButton* box, QWidget* control, std::string_view message);
// The control is null or its text is not empty; the focus as above.
bool CheckRequired(QWidget* form, QWidget* control, std::string_view message);
// Exactly twelve hexadecimal digits; an input-rule check function (it shows its own message).
bool IsMacAddressText(QLineEdit* edit);
// JudgeMacAddressText: "Please enter a valid MAC Address" for an empty text, "Please enter a valid MAC
// address!" for any other failure.
bool CheckMacAddressText(QLineEdit* edit);
// IsIPv4AddressText; shows nothing, the caller reports the failure.
bool CheckIPv4AddressText(QLineEdit* edit);

// The text a check reads from a control: an edit's text, a combo box's shown text; empty for others.
QString ControlText(const QWidget* control);
