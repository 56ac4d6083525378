#include "snmp/vkdatetime.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Date-and-time texts and wire octets.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    VkDateTime parsed(text);
    (void)parsed.ToString();
    (void)VkDateTime::FromOctets(text).ToString();
    return 0;
}
