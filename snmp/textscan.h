#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// Reads one to `maxDigits` decimal digits at pos; nothing when there is none or more follow.
inline std::optional<uint64_t> TakeDigits(std::string_view text, std::size_t& pos, std::size_t maxDigits) {
    const std::size_t start = pos;
    uint64_t value = 0;
    while (pos < text.size() && IsAsciiDigit(text[pos])) {
        if (pos - start >= maxDigits) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
        ++pos;
    }
    if (pos == start) {
        return std::nullopt;
    }
    return value;
}
