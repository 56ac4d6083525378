#include "framework/basicformchecks.h"
#include "framework/featurechecks.h"
#include "framework/portlistcodec.h"
#include "framework/vlanlist.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The texts the feature dialogs take from users and agents: VLAN lists and block bitmaps, port-list
// octets, hexadecimal numbers and address texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool parsed = ParseVlanList(text);
    // A list within any bounds is one that parses.
    if (VlanListWithin(text, 1, kHighestVlanNumber) != parsed) {
        __builtin_trap();
    }
    std::string bitmap(text);
    if (VlanListToHexBitmap(bitmap)) {
        (void)HexBitmapToVlanList(bitmap, 0);
    }
    (void)HexBitmapToVlanList(text, size > 0 ? data[0] % 8 : 0);
    const std::vector<bool> bits = DecodePortBits(text, 512);
    (void)EncodePortBits(text.substr(0, size / 2), bits);
    (void)HexTextToInt(text);
    (void)IsDottedIPv4Text(text);
    (void)IsIPv4AddressText(text);
    (void)JudgeMacAddressText(text);
    (void)IsHexDigitsText(text, 12);
    return 0;
}
