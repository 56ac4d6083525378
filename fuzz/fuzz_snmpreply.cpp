#include "snmp/netsnmp/replydecoder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// An agent's reply, as any datagram could be: net-snmp's parser, then the adapter's conversion; and the
// adapter's own reading of an SNMPv3 report sent without keys.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    snmpa::Pdu reply;
    snmpa::DecodeReplyMessage(message, reply);
    snmpa::PlainReport report;
    snmpa::DecodePlainReport(message, report);
    return 0;
}
