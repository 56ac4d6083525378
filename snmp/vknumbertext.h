#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers in value texts. Every reader and writer here uses "." as the decimal point whatever the
// process locale is, so that a text written by one of them reads back the same.

// The text without leading and trailing blanks and control characters.
std::string_view TrimBlanks(std::string_view text);

// A real number in the general format with up to 15 significant digits ("%.15g" in the C locale).
std::string FormatGeneral(double value);

// The leading number of a text: after leading blanks an optional sign and decimal digits; 0 when there
// is none. Saturates at the 64-bit range instead of overflowing.
int64_t LeadingInteger(std::string_view text);

// The leading real number of a text: leading blanks skipped, reading stops at the first character that
// cannot continue the number; 0 when there is none.
double LeadingReal(std::string_view text);

// Strict readers for texts that are to be sent: the whole text (blanks around it allowed) must be the
// number, within the range; otherwise nothing.
std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);
std::optional<uint64_t> ParseUnsigned64(std::string_view text);
std::optional<double> ParseReal(std::string_view text);
