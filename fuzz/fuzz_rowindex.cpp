#include "fuzz/fuzzguard.h"
#include "snmp/vkrowindex.h"
#include "snmp/vksnmpvarlist.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

const int32_t kSyntaxes[] = {1,  2,  3,  4,  5,  6,  64, 65, 66, 67, 68, 69,
                             70, 71, 72, 73, 74, 75, 76, 77, 78, 81, 99};

// The index text: the raw bytes as they are, or, with the low bit of the first byte set, the bytes as
// dotted sub-identifiers (so that most inputs are well-formed indexes of any length).
std::string IndexText(std::string_view bytes, bool dotted) {
    if (!dotted) {
        return std::string(bytes);
    }
    std::string text;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (k > 0) {
            text += '.';
        }
        const auto b = static_cast<unsigned char>(bytes[k]);
        text += std::to_string(b >= 250 ? 4294967040u + b : b);
    }
    return text;
}

} // namespace

// Row indexes of every syntax, place and implied flag, read and written back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const int columns = 1 + data[0] % 6;
    std::vector<MibVarDef> defs;
    for (int i = 0; i < columns; ++i) {
        const uint8_t pick = data[1 + i % 3] >> (i % 2 * 4);
        const int32_t syntax = kSyntaxes[(pick + i) % (sizeof kSyntaxes / sizeof kSyntaxes[0])];
        const int32_t access = VkAccess::notaccess | ((pick & 0x08) != 0 ? VkAccess::implied : 0);
        defs.push_back({" ", "index", syntax, access});
    }
    defs.push_back({});
    VkSNMPVarList list(defs.data(), MVT_FMV, columns);
    std::string rest =
        IndexText(std::string_view(reinterpret_cast<const char*>(data) + 4, size - 4), data[0] & 1);
    for (int i = 0; i < columns; ++i) {
        try {
            rest = ParseIndexPart(list, i, rest);
        } catch (const AppException&) {
            break;
        }
    }
    for (int i = 0; i < columns; ++i) {
        IgnoreAppErrors([&] { (void)IndexPartToOid(list, i); });
    }
    return 0;
}
