#pragma once

#include "snmp/vkeditconstraintspec.h"

#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;

// The widest texts an edit may have to show, as forms: '9' stands for any decimal digit, 'F' for any
// hexadecimal one, every other character for itself ("999.999.999.999" for an IPv4 address). An edit
// that shows a value is made wide enough for them, whatever width its dialog gives it. Free text is
// measured as that many zeros, up to kTextCharacters: a longer text scrolls in its edit.

constexpr std::size_t kTextCharacters = 40;

// What an input rule lets through: a whole number within its range (or of its type, without one), an
// address of the rule's kind, hexadecimal or other text of its length; none for text of any length.
std::vector<std::string> WidestRuleForms(const VkEditConstraintSpec& spec);

// What a value of a syntax reads as: an address, a number of its size, a time, or text; none for a
// syntax that is never shown in an edit.
std::vector<std::string> WidestSyntaxForms(int32_t syntax);

// Makes the edit at least as wide as the widest of the forms needs (a fixed width grows with it).
void WidenEditForForms(QLineEdit* edit, const std::vector<std::string>& forms);
