#include "fuzzguard.h"
#include "snmp/vkleddecoding.h"
#include "snmp/vksnmpledcolormaplist.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// An LED status string as an agent may send it: every position decoded in both octet modes, with a map
// that has a no-data colour and one that has none.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const LedColorPair pairs[] = {{0, 0}, {2, 0x00FF00}, {5, 0x0000FF}, {0, -1}};
    static const VkSNMPLedColorMapList lenient(pairs, 0x07, 0x80, 0, 0x101010);
    static const VkSNMPLedColorMapList strict(pairs, 0x07, 0x80, 0, -1);
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    VkLedOctetLayout single;
    VkLedOctetLayout pairsFrom7;
    pairsFrom7.Set(2, 7);
    for (int position = -1; position <= static_cast<int>(size) + 1; ++position) {
        for (const VkLedOctetLayout* layout : {&single, &pairsFrom7}) {
            (void)DecodeLedStatus(octets, position, *layout, lenient);
            IgnoreAppErrors([&] { (void)DecodeLedStatus(octets, position, *layout, strict); });
        }
    }
    return 0;
}
