#pragma once

#include "snmp/mibvardef.h"

#include <cstdint>
#include <vector>

// A colour 0x00BBGGRR (red in the low byte) from its red, green and blue parts.
constexpr int32_t RgbColor(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<int32_t>(static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) |
                                (static_cast<uint32_t>(blue) << 16));
}

// Turns the status value of one front-panel LED into the colour of its shape. ValueMask selects the
// bits of a status octet that pick the colour, BlinkMask the bits that make the LED blink (0 for a map
// that never blinks); OffColor is the colour of a dark LED and the second colour of a blinking one;
// NoDataColor colours an LED for which the status string holds no value (-1 makes that an error for
// the LED request).
class VkSNMPLedColorMapList {
public:
    struct Entry {
        uint8_t value = 0;
        int32_t color = 0;
    };

    VkSNMPLedColorMapList(const LedColorPair* pairs, uint8_t valueMask, uint8_t blinkMask, int32_t offColor,
                          int32_t noDataColor);
    VkSNMPLedColorMapList(const VkSNMPLedColorMapList&) = delete;
    VkSNMPLedColorMapList& operator=(const VkSNMPLedColorMapList&) = delete;

    // Adds one entry per pair before the end pair, after the existing entries.
    void Append(const LedColorPair* pairs);
    void Clear();

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    // The entry at index; the caller keeps index within 0 .. Count() - 1.
    const Entry& Item(int index) const { return entries_[static_cast<std::size_t>(index)]; }

    // Index of the first entry with that value, or -1.
    int IndexOfValue(uint8_t value) const;
    // Colour of the first entry with that value; 0 (black) when no entry has it.
    int32_t ColorOf(uint8_t value) const;

    // The colour and the blinking of one single-octet LED status: the status masked with ValueMask
    // picks the colour, any bit of BlinkMask makes the LED blink.
    int32_t ColorOfStatus(uint8_t status) const { return ColorOf(static_cast<uint8_t>(status & ValueMask)); }
    bool BlinksOnStatus(uint8_t status) const { return (status & BlinkMask) != 0; }

    const uint8_t ValueMask;
    const uint8_t BlinkMask;
    const int32_t OffColor;
    const int32_t NoDataColor;

private:
    std::vector<Entry> entries_;
};

// Number of pairs before the end pair (colour -1); 0 for a null array.
int CountLedColorPairs(const LedColorPair* pairs);
