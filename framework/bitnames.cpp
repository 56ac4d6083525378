#include "framework/bitnames.h"

std::string BitNames(uint32_t value, std::span<const BitName> table, const BitNamesFormat& format) {
    std::string text(format.lead);
    uint32_t named = 0;
    bool first = true;
    for (const BitName& bit : table) {
        named |= bit.mask;
        if ((value & bit.mask) == 0) {
            continue;
        }
        if (!first) {
            text += format.separator;
        }
        text += bit.name;
        first = false;
    }
    if (format.unnamedBitGivesNone && (value & ~named) != 0) {
        return std::string(format.lead);
    }
    return text;
}

std::string OctetBitNames(std::string_view octets, std::span<const BitName> table,
                          const BitNamesFormat& format) {
    const uint32_t firstOctet = octets.empty() ? 0 : static_cast<unsigned char>(octets.front());
    return BitNames(firstOctet, table, format);
}

uint32_t NamedBits(std::string_view text, std::span<const BitName> table) {
    uint32_t bits = 0;
    for (const BitName& bit : table) {
        if (bit.name != nullptr && text.find(bit.name) != std::string_view::npos) {
            bits |= bit.mask;
        }
    }
    return bits;
}
