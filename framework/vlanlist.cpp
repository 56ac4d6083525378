#include "framework/vlanlist.h"

#include "snmp/vkhexform.h"

#include <algorithm>
#include <functional>
#include <optional>

std::array<int, kVlanBlockBits> VlanBlockFlags{};

namespace {

// A VLAN number: blanks, then decimal digits and nothing else; nothing for any other text.
std::optional<int> VlanNumber(std::string_view text) {
    std::size_t k = 0;
    while (k < text.size() && text[k] == ' ') {
        ++k;
    }
    if (k == text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[k] - '0');
        if (value > kHighestVlanNumber) {
            return std::nullopt;
        }
    }
    return value;
}

void SetVlanFlag(int vlan) {
    VlanBlockFlags[static_cast<std::size_t>((vlan - 1) % kVlanBlockBits)] = 1;
}

// The VLANs of one element as a range (a single VLAN is a range of one; 0 alone, no VLAN, is none):
// false for an element that is no VLAN ID or range of them.
bool ElementRange(std::string_view element, const std::function<void(int from, int to)>& range) {
    const std::size_t first = element.find_first_not_of('-');
    if (first == std::string_view::npos) {
        return false;
    }
    element.remove_prefix(first);
    const std::size_t hyphen = element.find('-');
    if (hyphen == std::string_view::npos) {
        const std::optional<int> vlan = VlanNumber(element);
        if (!vlan) {
            return false;
        }
        if (*vlan > 0) {
            range(*vlan, *vlan);
        }
        return true;
    }
    const std::optional<int> from = VlanNumber(element.substr(0, hyphen));
    const std::optional<int> to = VlanNumber(element.substr(hyphen + 1));
    if (!from || !to || *from < 1 || *to < *from) {
        return false;
    }
    range(*from, *to);
    return true;
}

// The ranges of every element of a list in order; false at the first element that is none.
bool ListRanges(std::string_view text, const std::function<void(int from, int to)>& range) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            comma = text.size();
        }
        const std::string_view element = text.substr(start, comma - start);
        if (!element.empty() && !ElementRange(element, range)) {
            return false;
        }
        start = comma + 1;
    }
    return true;
}

} // namespace

bool ParseVlanList(std::string_view text) {
    VlanBlockFlags.fill(0);
    const bool parsed = ListRanges(text, [](int from, int to) {
        for (int vlan = from; vlan <= to; ++vlan) {
            SetVlanFlag(vlan);
        }
    });
    if (!parsed) {
        VlanBlockFlags.fill(0);
    }
    return parsed;
}

bool VlanListWithin(std::string_view text, int lowest, int highest) {
    bool within = true;
    const bool parsed =
        ListRanges(text, [&](int from, int to) { within = within && from >= lowest && to <= highest; });
    return parsed && within;
}

uint8_t PackBitFlags(std::span<const int, 8> flags) {
    unsigned octet = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == 1) {
            octet |= 0x80u >> i;
        }
    }
    return static_cast<uint8_t>(octet);
}

bool VlanListToHexBitmap(std::string& text) {
    if (!ParseVlanList(text)) {
        return false;
    }
    std::string octets;
    for (std::size_t octet = 0; octet < kVlanBlockBits / 8; ++octet) {
        octets +=
            static_cast<char>(PackBitFlags(std::span<const int, 8>(VlanBlockFlags.data() + octet * 8, 8)));
    }
    text = OctetsToHex(octets);
    return true;
}

std::string HexBitmapToVlanList(std::string_view hex, int block) {
    const std::size_t digits = std::min<std::size_t>(hex.size(), kVlanBlockBits / 4);
    const long base = static_cast<long>(block) * kVlanBlockBits;
    std::string list;
    long runStart = -1;
    long runEnd = -1;
    auto flush = [&] {
        if (runStart < 0) {
            return;
        }
        list += list.empty() ? "" : ",";
        list += std::to_string(base + runStart + 1);
        if (runEnd > runStart) {
            list += '-';
            list += std::to_string(base + runEnd + 1);
        }
        runStart = -1;
    };
    for (std::size_t d = 0; d < digits; ++d) {
        const int nibble = std::max(HexDigitValue(hex[d]), 0);
        for (int b = 0; b < 4; ++b) {
            const long bit = static_cast<long>(d) * 4 + b;
            if ((nibble & (0x8 >> b)) == 0) {
                flush();
                continue;
            }
            if (runStart < 0) {
                runStart = bit;
            }
            runEnd = bit;
        }
    }
    flush();
    return list.empty() ? "0" : list;
}
