#pragma once

#include <string_view>

// Case-insensitive comparison of ASCII texts: the letters A to Z match a to z, every other byte only
// itself, whatever the locale. INI section and key names, option labels, sysObjectIDs, model names and
// hexadecimal engine IDs are compared so. Header-only, so that the SNMP adapter, which links no part of
// the program, shares it.
constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}
