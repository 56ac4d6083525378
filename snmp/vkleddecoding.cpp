#include "snmp/vkleddecoding.h"

#include "snmp/messagetables.h"
#include "snmp/vksnmpledcolormaplist.h"

namespace {

// The library code of "out of range for the byte index of the variable's data".
constexpr int kNoDataCode = -519;

VkLedState NoData(const VkSNMPLedColorMapList& map) {
    if (map.NoDataColor == -1) {
        RaiseLibraryError(kNoDataCode);
    }
    return {map.NoDataColor, false};
}

uint8_t OctetAt(std::string_view octets, int32_t position) {
    return static_cast<uint8_t>(octets[static_cast<std::size_t>(position)]);
}

bool HasOctet(std::string_view octets, int32_t position) {
    return position >= 0 && static_cast<std::size_t>(position) < octets.size();
}

} // namespace

void VkLedOctetLayout::Set(int32_t mode, int32_t count) {
    OctetMode = mode > 0 ? mode : 1;
    SingleOctetCount = count > 0 ? count : 4;
}

VkLedState DecodeLedStatus(std::string_view octets, int32_t position, const VkLedOctetLayout& layout,
                           const VkSNMPLedColorMapList& map) {
    if (!HasOctet(octets, position)) {
        return NoData(map);
    }
    const uint8_t status = OctetAt(octets, position);
    if (!layout.IsPair(position)) {
        return {map.ColorOfStatus(status), map.BlinksOnStatus(status)};
    }
    if (status == 1) {
        return {map.NoDataColor == -1 ? map.OffColor : map.NoDataColor, false};
    }
    if (!HasOctet(octets, position + 1)) {
        return NoData(map);
    }
    return {map.ColorOfStatus(OctetAt(octets, position + 1)), map.BlinksOnStatus(status)};
}

int32_t VkLedBlinkClock::NextColor(const VkLedState& led, int32_t shownColor, int32_t offColor) const {
    if (!led.Blink || shownColor == offColor || Ticks > MaxTicks) {
        return led.Color;
    }
    return offColor;
}
