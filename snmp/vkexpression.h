#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The library's small expression language, evaluated directly on texts. A condition is built from
// comparisons with "&", "|", "!" and parentheses; "|" binds more loosely than "&", both split at their
// first occurrence, "!" binds tighter than both. Operators and parentheses between the first pair of
// double quotes of a text do not count. An arithmetic text uses "+", "-", "*", "/" and parentheses.

// The truth value of a condition. A comparison without operator that is not "true" or "false" raises
// " Bad logic operand!" (code -1).
bool EvaluateCondition(std::string_view text);

// One comparison ("<>", ">=", "<=", ">", "<", "=", tried in that order, at the first occurrence of the
// first one found), or a literal truth value. Operands are trimmed and unquoted and compared character
// by character by their codes; "NOW" stands for the current date-time serial.
bool CompareOperands(std::string_view text);

// Splits the text at the first occurrence of the first operator of a null-ended table that occurs in
// it. Returns the operator's index, or -1 when none occurs.
int SplitAtOperator(const char* const* operators, std::string_view text, std::string& left,
                    std::string& right);

// A text whose first and last characters are both a double quote loses them ('"' alone becomes empty);
// any other text is returned unchanged.
std::string UnquoteText(std::string_view text);

// The value of an arithmetic text. "a-b-c" is a-(b-c); the left side of "*" and "/" is read as a plain
// number. A leaf is "NOW" (the current date-time serial) or the real number at its start (0 when there
// is none). Division by zero gives an infinity, or NaN for 0/0.
double EvaluateArithmetic(std::string_view text);

// Every occurrence of `find` replaced by `replacement`, left to right, never searching a replacement
// again. An empty `find` replaces nothing.
std::string ReplaceAllText(std::string_view text, std::string_view find, std::string_view replacement);

// From the 1-based position `start`, the last position up to which every character belongs to the set;
// 0 when the character at start does not belong to it or start lies outside the text.
int SpanOfCharSet(std::string_view text, int start, std::string_view set);

// base to the power exponent in 32-bit arithmetic that wraps; exponent 0 gives 1.
int32_t IntPower(int32_t base, uint32_t exponent);
