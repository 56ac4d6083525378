#include "snmp/vksnmpledcolormaplist.h"

int CountLedColorPairs(const LedColorPair* pairs) {
    int n = 0;
    if (pairs != nullptr) {
        while (pairs[n].colour != -1) {
            ++n;
        }
    }
    return n;
}

VkSNMPLedColorMapList::VkSNMPLedColorMapList(const LedColorPair* pairs, uint8_t valueMask, uint8_t blinkMask,
                                             int32_t offColor, int32_t noDataColor)
    : ValueMask(valueMask), BlinkMask(blinkMask), OffColor(offColor), NoDataColor(noDataColor) {
    Append(pairs);
}

void VkSNMPLedColorMapList::Append(const LedColorPair* pairs) {
    const int n = CountLedColorPairs(pairs);
    entries_.reserve(entries_.size() + static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The pair's value is one byte followed by three zero bytes.
        entries_.push_back({static_cast<uint8_t>(pairs[i].value & 0xFFu), pairs[i].colour});
    }
}

void VkSNMPLedColorMapList::Clear() {
    entries_.clear();
}

int VkSNMPLedColorMapList::IndexOfValue(uint8_t value) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int32_t VkSNMPLedColorMapList::ColorOf(uint8_t value) const {
    const int index = IndexOfValue(value);
    return index < 0 ? 0 : entries_[static_cast<std::size_t>(index)].color;
}
