#include "snmp/vknumlist.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Number lists with both delimiters and both item types.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    VkNumList<int> dotted;
    dotted.Parse(text);
    VkNumList<unsigned int> commas;
    commas.Delimiter = ',';
    commas.Parse(text);
    (void)commas.AllInRange(1, 4094);
    return 0;
}
