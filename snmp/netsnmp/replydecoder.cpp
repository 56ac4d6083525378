#include "snmp/netsnmp/replydecoder.h"

#include "snmp/netsnmp/detail/library.h"
#include "snmp/netsnmp/detail/pduconversion.h"
#include "snmp/netsnmp/snmpstatus.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace snmpa {

void KeepForParser(std::string_view message, std::vector<unsigned char>& buffer) {
    // net-snmp receives into a buffer of SNMP_MAX_RCV_MSG_SIZE octets; its SNMPv3 parser may read past
    // a message whose inner lengths claim more than the message holds, which stays within that buffer.
    constexpr std::size_t kReceiveBufferSize = SNMP_MAX_RCV_MSG_SIZE;
    if (buffer.size() < std::max(message.size(), kReceiveBufferSize)) {
        buffer.resize(std::max(message.size(), kReceiveBufferSize));
    }
    std::copy(message.begin(), message.end(), buffer.begin());
}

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
    std::vector<u_char> data;
    KeepForParser(message, data);
    if (snmp_parse(nullptr, &session, pdu.get(), data.data(), message.size()) != SNMPERR_SUCCESS) {
        return status::MpParseError;
    }
    detail::ConvertResponse(pdu.get(), reply);
    return reply.ErrorStatus == status::InvalidPdu ? status::InvalidPdu : status::Success;
}

namespace {

constexpr u_char kSequence = ASN_SEQUENCE | ASN_CONSTRUCTOR;
// msgFlags: authentication and privacy.
constexpr u_char kAuthFlag = 0x01;
constexpr u_char kPrivFlag = 0x02;

// A reader of nested BER objects over net-snmp's parsers. `left` counts the octets of the enclosing
// object not read yet; every read moves past what it read, and a failed read leaves the reader failed.
class BerReader {
public:
    BerReader(u_char* data, std::size_t size) : at_(data), left_(size) {}

    bool Ok() const { return at_ != nullptr; }

    // Enters a constructed object of the type (a sequence, a PDU): what follows is its content. With
    // `andWhatFollows`, the objects after it within the enclosing one are read on after its content;
    // otherwise reading ends with its content.
    bool Enter(u_char expected, bool andWhatFollows = false) {
        if (!Ok()) {
            return false;
        }
        std::size_t length = left_;
        u_char type = 0;
        u_char* content = asn_parse_header(at_, &length, &type);
        if (content == nullptr || type != expected) {
            at_ = nullptr;
            return false;
        }
        left_ = andWhatFollows ? left_ - static_cast<std::size_t>(content - at_) : length;
        at_ = content;
        return true;
    }

    long Integer() {
        long value = 0;
        u_char type = 0;
        if (Ok()) {
            at_ = asn_parse_int(at_, &left_, &type, &value, sizeof value);
        }
        return value;
    }

    std::string Octets() {
        std::vector<u_char> buffer(left_ + 1);
        std::size_t length = buffer.size();
        u_char type = 0;
        if (Ok()) {
            at_ = asn_parse_string(at_, &left_, &type, buffer.data(), &length);
        }
        return Ok() ? std::string(reinterpret_cast<const char*>(buffer.data()), length) : std::string();
    }

    // An OBJECT IDENTIFIER; its sub-identifiers in `name` and their number in `length`.
    void ObjectId(oid* name, std::size_t& length) {
        u_char type = 0;
        if (Ok()) {
            at_ = asn_parse_objid(at_, &left_, &type, name, &length);
        }
    }

private:
    u_char* at_;
    std::size_t left_;
};

} // namespace

bool DecodePlainReport(std::string_view message, PlainReport& report) {
    report = PlainReport();
    detail::EnsureLibraryInitialised();
    // net-snmp's parsers take a writable buffer.
    std::vector<u_char> data(message.begin(), message.end());
    BerReader reader(data.data(), data.size());
    // msgGlobalData is followed by the security parameters and the scoped PDU.
    if (!reader.Enter(kSequence) || reader.Integer() != SNMP_VERSION_3 || !reader.Enter(kSequence, true)) {
        return false;
    }
    const long messageId = reader.Integer();
    reader.Integer(); // msgMaxSize
    const std::string flags = reader.Octets();
    const long securityModel = reader.Integer();
    if (!reader.Ok() || flags.size() != 1 || (flags[0] & (kAuthFlag | kPrivFlag)) != 0 ||
        securityModel != SNMP_SEC_MODEL_USM) {
        return false;
    }
    std::string parameters = reader.Octets();
    BerReader usm(reinterpret_cast<u_char*>(parameters.data()), parameters.size());
    if (!usm.Enter(kSequence)) {
        return false;
    }
    const std::string engineId = usm.Octets();
    // The scoped PDU in clear: context engine ID, context name, then the report PDU.
    if (!usm.Ok() || !reader.Enter(kSequence)) {
        return false;
    }
    reader.Octets();
    reader.Octets();
    if (!reader.Enter(SNMP_MSG_REPORT)) {
        return false;
    }
    reader.Integer(); // request ID
    reader.Integer(); // error status
    reader.Integer(); // error index
    oid counter[MAX_OID_LEN];
    std::size_t counterLength = MAX_OID_LEN;
    if (!reader.Enter(kSequence) || !reader.Enter(kSequence)) {
        return false;
    }
    reader.ObjectId(counter, counterLength);
    if (!reader.Ok()) {
        return false;
    }
    report.MessageId = messageId;
    report.EngineId = engineId;
    report.Status = detail::ReportCounterStatus(counter, counterLength);
    return true;
}

} // namespace snmpa
