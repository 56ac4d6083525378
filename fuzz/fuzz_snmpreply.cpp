#include "snmp/netsnmp/replydecoder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// An agent's reply, as any datagram could be: net-snmp's parser, then the adapter's conversion.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    snmpa::Pdu reply;
    snmpa::DecodeReplyMessage(std::string_view(reinterpret_cast<const char*>(data), size), reply);
    return 0;
}
