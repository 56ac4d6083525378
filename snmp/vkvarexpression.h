#pragma once

#include <string>
#include <string_view>

class VkSNMPVarList;

// Expressions over the values of a variable list.

// Replaces each marker followed by a number n (no digits: 0) by the value of variable n: truth values
// as 1 or 0, numbers as they are, TimeTicks in hundredths, date-time serials in the general format,
// and any other value between double quotes when quoteStrings is set. A value inserted is not searched
// for markers again. Raises -512 for a "(NULL)" value or a variable that the list does not have, -513
// for a text value without quoting, -518 for a date-time text that cannot be read.
std::string ExpandExpression(const VkSNMPVarList& list, std::string_view expression, bool quoteStrings,
                             std::string_view marker);

// True for an empty condition; otherwise the condition with the "$" markers expanded (texts quoted),
// evaluated.
bool EvaluateFilter(const VkSNMPVarList& list, std::string_view condition);
