#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Multi-edit layouts: one value shown over several edits, one field per edit (an address octet by octet,
// a time in days, hours, minutes, seconds and hundredths, ...), and the value built back from them.

// The texts the edits show for a value of the syntax, given as its value text and its octets. Nothing
// when the edits are to be left as they are (the value "(NULL)" of the address and time forms). Raises
// -522 when there are fewer edits than the form needs.
std::optional<std::vector<std::string>> ValueToEditFields(std::string_view text, std::string_view octets,
                                                          int32_t syntax, std::size_t editCount);

// The value text of the syntax built from the edits' texts. Raises -522 when there are fewer edits than
// the form needs.
std::string EditFieldsToValue(const std::vector<std::string>& fields, int32_t syntax);
