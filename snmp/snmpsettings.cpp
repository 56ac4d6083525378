#include "snmp/snmpsettings.h"

#include "snmp/vkhexform.h"

#include <algorithm>

std::string ContextEngineIdOctets(std::string_view text) {
    std::string_view digits = text;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
    }
    const bool hex = !digits.empty() && digits.size() % 2 == 0 &&
                     std::ranges::all_of(digits, [](char c) { return HexDigitValue(c) >= 0; });
    if (!hex) {
        return std::string(text);
    }
    std::string octets;
    octets.reserve(digits.size() / 2);
    for (std::size_t k = 0; k < digits.size(); k += 2) {
        octets += static_cast<char>(HexDigitValue(digits[k]) * 16 + HexDigitValue(digits[k + 1]));
    }
    return octets;
}
