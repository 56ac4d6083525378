#include "fuzz/fuzzguard.h"
#include "snmp/vkoctetform.h"
#include "snmp/vkvaluetext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

const int32_t kSyntaxes[] = {1,  2,  3,  4,  5,  6,  64, 65,  66,  67,  68,  69,  70,  71, 72,
                             73, 74, 75, 76, 77, 78, 81, 193, 194, 195, 196, 197, 198, 0,  99};

} // namespace

// Value texts and octets of every syntax, both ways: a text typed for a SET, a reply binding of any
// type, and the octet forms with an item cut out at any position.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const int32_t syntax = kSyntaxes[data[0] % (sizeof kSyntaxes / sizeof kSyntaxes[0])];
    const int32_t itemSyntax = kSyntaxes[data[1] % (sizeof kSyntaxes / sizeof kSyntaxes[0])];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    snmpa::Vb vb;
    IgnoreAppErrors([&] {
        ValueTextToBinding(text, syntax, vb);
        (void)BindingToValueText(vb, syntax);
    });

    snmpa::Vb reply;
    switch (data[1] % 5) {
    case 0:
        reply.SetOctets(std::string(text));
        break;
    case 1:
        reply.SetOctets(std::string(text), snmpa::SmiType::Opaque);
        break;
    case 2:
        reply.SetInteger(static_cast<int32_t>(size * 2654435761u));
        break;
    case 3:
        reply.SetCounter64(size * 0x9E3779B97F4A7C15ull);
        break;
    default:
        reply.SetException(snmpa::SmiType::NoSuchObject);
        break;
    }
    IgnoreAppErrors([&] { (void)BindingToValueText(reply, syntax); });

    IgnoreAppErrors([&] {
        const std::string octets = ValueTextToOctets(text, syntax);
        (void)OctetsToValueText(ExtractOctets(octets, data[1] % 24, itemSyntax), itemSyntax);
    });
    IgnoreAppErrors([&] { (void)OctetsToValueText(text, syntax); });
    IgnoreAppErrors([&] { (void)ExtractOctets(text, static_cast<int32_t>(data[1]) - 8, itemSyntax); });
    return 0;
}
