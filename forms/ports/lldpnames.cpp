#include "forms/ports/lldpnames.h"

#include "snmp/vkhexform.h"
#include "snmp/vksnmpvarlist.h"

#include <cstdio>

namespace {

constexpr BitNamesFormat kLldpFormat{.lead = " "};

} // namespace

std::string BitMapNames(std::string_view valueText, std::span<const BitName> table) {
    const std::optional<std::string> octets = HexToOctets(valueText);
    return OctetBitNames(octets.value_or(std::string()), table, kLldpFormat);
}

void ShowBitNames(VkSNMPVarList& list, int var, std::span<const BitName> table) {
    if (var < list.Count()) {
        std::string& value = list.Item(var).value;
        value = BitMapNames(value, table);
    }
}

std::string BitNamesToHex(std::string_view names, std::span<const BitName> table) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(NamedBits(names, table)));
    return hex;
}
