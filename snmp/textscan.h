#pragma once

#include <cstddef>
#include <string_view>

// Small steps of the parsers that read a text character by character.

inline bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Steps over `c` when it stands at pos.
inline bool TakeChar(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}
