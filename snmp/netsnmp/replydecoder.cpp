#include "snmp/netsnmp/replydecoder.h"

#include "snmp/netsnmp/detail/library.h"
#include "snmp/netsnmp/detail/pduconversion.h"
#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/netsnmp/snmptarget.h"

#include <algorithm>
#include <memory>
#include <utility>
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

    // An OCTET STRING left where it lies in the data: its content and the content's length; nothing when
    // the next object is none.
    std::pair<u_char*, std::size_t> OctetsInPlace() {
        if (!Ok()) {
            return {nullptr, 0};
        }
        std::size_t length = left_;
        u_char type = 0;
        u_char* content = asn_parse_header(at_, &length, &type);
        if (content == nullptr || type != ASN_OCTET_STR) {
            at_ = nullptr;
            return {nullptr, 0};
        }
        left_ -= static_cast<std::size_t>(content - at_) + length;
        at_ = content + length;
        return {content, length};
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

// Decodes an SNMPv3 report of the user-based security model whose PDU travels in the clear (sent without
// privacy); `flags` gets its message flags. The message is copied into `data`, where the digest's place
// points.
bool DecodeClearReport(std::string_view message, std::vector<u_char>& data, AuthenticatedReport& report,
                       u_char& flags) {
    report = AuthenticatedReport();
    detail::EnsureLibraryInitialised();
    // net-snmp's parsers take a writable buffer.
    data.assign(message.begin(), message.end());
    BerReader reader(data.data(), data.size());
    // msgGlobalData is followed by the security parameters and the scoped PDU.
    if (!reader.Enter(kSequence) || reader.Integer() != SNMP_VERSION_3 || !reader.Enter(kSequence, true)) {
        return false;
    }
    const long messageId = reader.Integer();
    reader.Integer(); // msgMaxSize
    const std::string flagOctets = reader.Octets();
    const long securityModel = reader.Integer();
    if (!reader.Ok() || flagOctets.size() != 1 || (flagOctets[0] & kPrivFlag) != 0 ||
        securityModel != SNMP_SEC_MODEL_USM) {
        return false;
    }
    const auto [parameters, parametersLength] = reader.OctetsInPlace();
    BerReader usm(parameters, parametersLength);
    if (!usm.Enter(kSequence)) {
        return false;
    }
    report.EngineId = usm.Octets();
    report.EngineBoots = usm.Integer();
    report.EngineTime = usm.Integer();
    report.UserName = usm.Octets();
    const auto [digest, digestLength] = usm.OctetsInPlace();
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
    report.Status = detail::ReportCounterStatus(counter, counterLength);
    report.DigestOffset = static_cast<std::size_t>(digest - data.data());
    report.DigestLength = digestLength;
    flags = static_cast<u_char>(flagOctets[0]);
    return true;
}

} // namespace

bool DecodePlainReport(std::string_view message, PlainReport& report) {
    report = PlainReport();
    std::vector<u_char> data;
    AuthenticatedReport decoded;
    u_char flags = 0;
    if (!DecodeClearReport(message, data, decoded, flags) || (flags & kAuthFlag) != 0) {
        return false;
    }
    report.MessageId = decoded.MessageId;
    report.EngineId = std::move(decoded.EngineId);
    report.Status = decoded.Status;
    return true;
}

bool DecodeAuthenticatedReport(std::string_view message, AuthenticatedReport& report) {
    std::vector<u_char> data;
    u_char flags = 0;
    if (!DecodeClearReport(message, data, report, flags) || (flags & kAuthFlag) == 0) {
        report = AuthenticatedReport();
        return false;
    }
    return true;
}

bool DigestMatches(std::string_view message, std::size_t offset, std::size_t length, int authProtocol,
                   std::string_view localizedKey) {
    if (length == 0 || offset > message.size() || length > message.size() - offset || localizedKey.empty()) {
        return false;
    }
    const oid* protocol = nullptr;
    std::size_t protocolLength = 0;
    if (authProtocol == kAuthMd5) {
        protocol = usmHMACMD5AuthProtocol;
        protocolLength = USM_AUTH_PROTO_MD5_LEN;
    } else if (authProtocol == kAuthSha) {
        protocol = usmHMACSHA1AuthProtocol;
        protocolLength = USM_AUTH_PROTO_SHA_LEN;
    } else {
        return false;
    }
    detail::EnsureLibraryInitialised();
    std::vector<u_char> zeroed(message.begin(), message.end());
    std::fill_n(zeroed.begin() + static_cast<std::ptrdiff_t>(offset), length, 0);
    return sc_check_keyed_hash(protocol, protocolLength, reinterpret_cast<const u_char*>(localizedKey.data()),
                               static_cast<u_int>(localizedKey.size()), zeroed.data(),
                               static_cast<u_int>(zeroed.size()),
                               reinterpret_cast<const u_char*>(message.data()) + offset,
                               static_cast<u_int>(length)) == SNMPERR_SUCCESS;
}

} // namespace snmpa
