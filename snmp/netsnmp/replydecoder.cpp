#include "snmp/netsnmp/replydecoder.h"

#include "snmp/netsnmp/detail/library.h"
#include "snmp/netsnmp/detail/pduconversion.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <memory>
#include <vector>

namespace snmpa {

int DecodeReplyMessage(std::string_view message, Pdu& reply) {
    reply = Pdu();
    detail::EnsureLibraryInitialised();
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = SNMP_DEFAULT_VERSION;
    std::unique_ptr<netsnmp_pdu, decltype(&snmp_free_pdu)> pdu(
        static_cast<netsnmp_pdu*>(calloc(1, sizeof(netsnmp_pdu))), &snmp_free_pdu);
    if (!pdu) {
        return status::ResourceUnavailable;
    }
    // net-snmp's parser may write into the buffer it is given.
    std::vector<u_char> data(message.begin(), message.end());
    if (snmp_parse(nullptr, &session, pdu.get(), data.data(), data.size()) != SNMPERR_SUCCESS) {
        return status::MpParseError;
    }
    detail::ConvertResponse(pdu.get(), reply);
    return reply.ErrorStatus == status::InvalidPdu ? status::InvalidPdu : status::Success;
}

} // namespace snmpa
