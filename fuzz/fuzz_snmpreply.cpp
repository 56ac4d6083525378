#include "snmp/netsnmp/replydecoder.h"
#include "snmp/netsnmp/snmptarget.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// An agent's reply, as any datagram could be: net-snmp's parser, then the adapter's conversion; the
// adapter's own reading of an SNMPv3 report sent without keys, and of one sent with authentication, whose
// digest is then checked where the reading found it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    snmpa::Pdu reply;
    snmpa::DecodeReplyMessage(message, reply);
    snmpa::PlainReport report;
    snmpa::DecodePlainReport(message, report);
    snmpa::AuthenticatedReport authenticated;
    if (snmpa::DecodeAuthenticatedReport(message, authenticated)) {
        snmpa::DigestMatches(message, authenticated.DigestOffset, authenticated.DigestLength, snmpa::kAuthMd5,
                             "0123456789abcdef");
    }
    return 0;
}
