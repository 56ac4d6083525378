#pragma once

#include <cstdint>
#include <string_view>

class VkSNMPLedColorMapList;

// How a front panel's LED status octet string is cut into LEDs. In mode 1 every LED reads one status
// octet at its position. In mode 2 the positions below SingleOctetCount read one octet as well; from
// SingleOctetCount on, an LED reads a pair: a status octet (1 means "no data"; its blink bits count),
// then a value octet that picks the colour.
struct VkLedOctetLayout {
    int32_t OctetMode = 1;
    int32_t SingleOctetCount = 4;

    // A mode that is not above 0 gives 1, a count that is not above 0 gives 4.
    void Set(int32_t mode, int32_t count);
    bool IsPair(int32_t position) const { return OctetMode == 2 && position >= SingleOctetCount; }
};

// The colour (0x00BBGGRR) an LED is to show and whether it blinks.
struct VkLedState {
    int32_t Color = 0;
    bool Blink = false;

    bool operator==(const VkLedState&) const = default;
};

// Decodes the LED at an octet position of the status octets with its colour map. An LED for which the
// octets hold no value (the position, or the value octet of a pair, past the end) takes the map's
// no-data colour; with a no-data colour of -1 that raises the library's error -519. A pair whose status
// octet is 1 reports no data as well; a map without a no-data colour then shows its off colour, so that
// the LED is painted dark rather than in the colour -1.
VkLedState DecodeLedStatus(std::string_view octets, int32_t position, const VkLedOctetLayout& layout,
                           const VkSNMPLedColorMapList& map);

// The blink state of a request's LEDs between two reads: every read sets Ticks back to 0; each paint
// pass in which some LED blinks counts one tick. A blinking LED alternates between its colour and the
// off colour while Ticks has not passed MaxTicks, then shows its colour steadily until the next read.
struct VkLedBlinkClock {
    int32_t Ticks = 0;
    int32_t MaxTicks = 6;

    // The colour a blinking LED shows next, given the colour its shape shows now.
    int32_t NextColor(const VkLedState& led, int32_t shownColor, int32_t offColor) const;
};
