#include "snmp/netsnmp/detail/pduconversion.h"

#include "snmp/netsnmp/snmpstatus.h"
#include "snmp/netsnmp/udpaddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <climits>
#include <cstring>
#include <span>
#include <utility>

namespace snmpa::detail {
namespace {

constexpr int kUnknownAgentError = 19;

// The sub-identifiers of `from` in net-snmp's form, in `to` (MAX_OID_LEN entries); false for an OID
// net-snmp cannot take.
bool ToNetOid(const Oid& from, oid* to, std::size_t& length) {
    if (from.Empty() || from.Size() > MAX_OID_LEN) {
        return false;
    }
    std::copy(from.Ids().begin(), from.Ids().end(), to);
    length = from.Size();
    return true;
}

bool FromNetOid(const oid* ids, std::size_t count, Oid& to) {
    if (count > MAX_OID_LEN || (count > 0 && ids == nullptr)) {
        return false;
    }
    uint32_t converted[MAX_OID_LEN];
    for (std::size_t i = 0; i < count; ++i) {
        if (ids[i] > 0xFFFFFFFFul) {
            return false;
        }
        converted[i] = static_cast<uint32_t>(ids[i]);
    }
    to.Assign(std::span<const uint32_t>(converted, count));
    return true;
}

std::string Bytes(const netsnmp_variable_list* var) {
    if (var->val.string == nullptr || var->val_len == 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(var->val.string), var->val_len);
}

bool ConvertValue(const netsnmp_variable_list* var, Vb& vb) {
    const bool hasNumber = var->val.integer != nullptr && var->val_len >= sizeof(long);
    switch (var->type) {
    case ASN_INTEGER:
        if (!hasNumber) {
            return false;
        }
        // Integer32 on the wire; an agent that sends more octets gets the low 32 bits, as a 32-bit
        // receiver would.
        vb.SetInteger(static_cast<int32_t>(static_cast<uint32_t>(*var->val.integer)));
        return true;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        if (!hasNumber) {
            return false;
        }
        vb.SetUnsigned32(var->type == ASN_COUNTER     ? SmiType::Counter32
                         : var->type == ASN_TIMETICKS ? SmiType::TimeTicks
                                                      : SmiType::Gauge32,
                         static_cast<uint32_t>(*reinterpret_cast<const unsigned long*>(var->val.integer)));
        return true;
    case ASN_COUNTER64:
        if (var->val.counter64 == nullptr || var->val_len < sizeof(counter64)) {
            return false;
        }
        vb.SetCounter64((static_cast<uint64_t>(var->val.counter64->high & 0xFFFFFFFFul) << 32) |
                        (var->val.counter64->low & 0xFFFFFFFFul));
        return true;
    case ASN_OCTET_STR:
        vb.SetOctets(Bytes(var));
        return true;
    case ASN_OPAQUE:
        vb.SetOctets(Bytes(var), SmiType::Opaque);
        return true;
    case ASN_IPADDRESS: {
        if (var->val_len != 4 || var->val.string == nullptr) {
            return false;
        }
        uint8_t octets[4];
        std::memcpy(octets, var->val.string, 4);
        vb.SetIpAddress(octets);
        return true;
    }
    case ASN_OBJECT_ID: {
        Oid value;
        if (var->val_len % sizeof(oid) != 0 ||
            !FromNetOid(var->val.objid, var->val_len / sizeof(oid), value)) {
            return false;
        }
        vb.SetObjectId(std::move(value));
        return true;
    }
    case ASN_NULL:
        vb.SetNull();
        return true;
    case SNMP_NOSUCHOBJECT:
        vb.SetException(SmiType::NoSuchObject);
        return true;
    case SNMP_NOSUCHINSTANCE:
        vb.SetException(SmiType::NoSuchInstance);
        return true;
    case SNMP_ENDOFMIBVIEW:
        vb.SetException(SmiType::EndOfMibView);
        return true;
    default:
        // BIT STRING, NsapAddress and the special Opaque encodings of floats and 64-bit numbers have no
        // place in the program's values.
        return false;
    }
}

int AppendOne(const Vb& vb, netsnmp_pdu* pdu) {
    oid ids[MAX_OID_LEN];
    std::size_t length = 0;
    if (!ToNetOid(vb.GetOid(), ids, length)) {
        return status::InvalidOid;
    }
    const oid* name = ids;
    netsnmp_variable_list* added = nullptr;
    switch (vb.Type()) {
    case SmiType::Integer: {
        const long value = vb.Integer();
        added = snmp_pdu_add_variable(pdu, name, length, ASN_INTEGER, &value, sizeof value);
        break;
    }
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks: {
        const unsigned long value = vb.Unsigned32();
        const u_char type = vb.Type() == SmiType::Counter32   ? ASN_COUNTER
                            : vb.Type() == SmiType::TimeTicks ? ASN_TIMETICKS
                                                              : ASN_GAUGE;
        added = snmp_pdu_add_variable(pdu, name, length, type, &value, sizeof value);
        break;
    }
    case SmiType::Counter64: {
        counter64 value{};
        value.high = static_cast<unsigned long>(vb.Counter64() >> 32);
        value.low = static_cast<unsigned long>(vb.Counter64() & 0xFFFFFFFFull);
        added = snmp_pdu_add_variable(pdu, name, length, ASN_COUNTER64, &value, sizeof value);
        break;
    }
    case SmiType::OctetString:
    case SmiType::Opaque:
        added = snmp_pdu_add_variable(pdu, name, length,
                                      vb.Type() == SmiType::Opaque ? ASN_OPAQUE : ASN_OCTET_STR,
                                      vb.Octets().data(), vb.Octets().size());
        break;
    case SmiType::IpAddress:
        if (vb.Octets().size() != 4) {
            return status::InvalidPdu;
        }
        added = snmp_pdu_add_variable(pdu, name, length, ASN_IPADDRESS, vb.Octets().data(), 4);
        break;
    case SmiType::ObjectId: {
        const Oid& objectId = vb.ObjectId();
        if (objectId.Size() > MAX_OID_LEN) {
            return status::InvalidOid;
        }
        oid value[MAX_OID_LEN];
        std::copy(objectId.Ids().begin(), objectId.Ids().end(), value);
        added = snmp_pdu_add_variable(pdu, name, length, ASN_OBJECT_ID, value, objectId.Size() * sizeof(oid));
        break;
    }
    case SmiType::Null:
        added = snmp_pdu_add_variable(pdu, name, length, ASN_NULL, nullptr, 0);
        break;
    case SmiType::NoSuchObject:
    case SmiType::NoSuchInstance:
    case SmiType::EndOfMibView:
        return status::InvalidPdu;
    }
    return added != nullptr ? status::Success : status::ResourceUnavailable;
}

struct ReportCounter {
    oid name[10];
    std::size_t length;
    int status;
};

// The counters an SNMPv3 report names, with the status each stands for.
const ReportCounter kReportCounters[] = {
    {{1, 3, 6, 1, 6, 3, 15, 1, 1, 1},
     10,
     status::UsmUnsupportedSecurityLevel},                                     // usmStatsUnsupportedSecLevels
    {{1, 3, 6, 1, 6, 3, 15, 1, 1, 2}, 10, status::UsmNotInTimeWindow},         // usmStatsNotInTimeWindows
    {{1, 3, 6, 1, 6, 3, 15, 1, 1, 3}, 10, status::UsmUnknownSecurityName},     // usmStatsUnknownUserNames
    {{1, 3, 6, 1, 6, 3, 15, 1, 1, 4}, 10, status::UsmUnknownEngineId},         // usmStatsUnknownEngineIDs
    {{1, 3, 6, 1, 6, 3, 15, 1, 1, 5}, 10, status::UsmAuthenticationFailure},   // usmStatsWrongDigests
    {{1, 3, 6, 1, 6, 3, 15, 1, 1, 6}, 10, status::UsmDecryptionError},         // usmStatsDecryptionErrors
    {{1, 3, 6, 1, 6, 3, 11, 2, 1, 1}, 10, status::MpUnsupportedSecurityModel}, // snmpUnknownSecurityModels
    {{1, 3, 6, 1, 6, 3, 11, 2, 1, 2}, 10, status::MpInvalidMessage},           // snmpInvalidMsgs
    {{1, 3, 6, 1, 6, 3, 11, 2, 1, 3}, 10, status::MpUnknownPduHandlers},       // snmpUnknownPDUHandlers
    {{1, 3, 6, 1, 6, 3, 12, 1, 4}, 9, status::MpUnavailableContext},           // snmpUnavailableContexts
    {{1, 3, 6, 1, 6, 3, 12, 1, 5}, 9, status::MpUnknownContext},               // snmpUnknownContexts
};

struct LibraryErrorStatus {
    int libraryError;
    int status;
};

const LibraryErrorStatus kLibraryErrors[] = {
    {SNMPERR_SUCCESS, status::Success},
    {SNMPERR_GENERR, status::GeneralError},
    {SNMPERR_BAD_LOCPORT, status::TransportFailed},
    {SNMPERR_BAD_ADDRESS, status::InvalidAddress},
    {SNMPERR_BAD_SESSION, status::InternalError},
    {SNMPERR_TOO_LONG, status::InvalidPdu},
    {SNMPERR_NO_SOCKET, status::TransportFailed},
    {SNMPERR_V2_IN_V1, status::InvalidPdu},
    {SNMPERR_V1_IN_V2, status::InvalidPdu},
    {SNMPERR_BAD_ASN1_BUILD, status::InvalidPdu},
    {SNMPERR_BAD_SENDTO, status::TransportFailed},
    {SNMPERR_BAD_PARSE, status::MpParseError},
    {SNMPERR_BAD_VERSION, status::InvalidTarget},
    {SNMPERR_BAD_COMMUNITY, status::InvalidTarget},
    {SNMPERR_ABORT, status::SessionClosing},
    {SNMPERR_UNKNOWN_PDU, status::InvalidPdu},
    {SNMPERR_TIMEOUT, status::Timeout},
    {SNMPERR_BAD_RECVFROM, status::TransportFailed},
    {SNMPERR_BAD_ENG_ID, status::UsmUnknownEngineId},
    {SNMPERR_BAD_SEC_NAME, status::UsmUnknownSecurityName},
    {SNMPERR_BAD_SEC_LEVEL, status::UsmUnsupportedSecurityLevel},
    {SNMPERR_ASN_PARSE_ERR, status::MpParseError},
    {SNMPERR_UNKNOWN_SEC_MODEL, status::MpUnsupportedSecurityModel},
    {SNMPERR_INVALID_MSG, status::MpInvalidMessage},
    {SNMPERR_UNKNOWN_ENG_ID, status::UsmUnknownEngineId},
    {SNMPERR_UNKNOWN_USER_NAME, status::UsmUnknownSecurityName},
    {SNMPERR_UNSUPPORTED_SEC_LEVEL, status::UsmUnsupportedSecurityLevel},
    {SNMPERR_AUTHENTICATION_FAILURE, status::UsmAuthenticationFailure},
    {SNMPERR_NOT_IN_TIME_WINDOW, status::UsmNotInTimeWindow},
    {SNMPERR_DECRYPTION_ERR, status::UsmDecryptionError},
    {SNMPERR_SC_GENERAL_FAILURE, status::UsmEncryptionError},
    {SNMPERR_SC_NOT_CONFIGURED, status::UsmEncryptionError},
    {SNMPERR_KT_NOT_AVAILABLE, status::UsmEncryptionError},
    {SNMPERR_UNKNOWN_REPORT, status::UsmError},
    {SNMPERR_USM_GENERICERROR, status::UsmError},
    {SNMPERR_USM_UNKNOWNSECURITYNAME, status::UsmUnknownSecurityName},
    {SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL, status::UsmUnsupportedSecurityLevel},
    {SNMPERR_USM_ENCRYPTIONERROR, status::UsmEncryptionError},
    {SNMPERR_USM_AUTHENTICATIONFAILURE, status::UsmAuthenticationFailure},
    {SNMPERR_USM_PARSEERROR, status::UsmParseError},
    {SNMPERR_USM_UNKNOWNENGINEID, status::UsmUnknownEngineId},
    {SNMPERR_USM_NOTINTIMEWINDOW, status::UsmNotInTimeWindow},
    {SNMPERR_USM_DECRYPTIONERROR, status::UsmDecryptionError},
    {SNMPERR_MAX_SUBID, status::InvalidOid},
    {SNMPERR_BAD_SUBID, status::InvalidOid},
    {SNMPERR_LONG_OID, status::InvalidOid},
    {SNMPERR_NULL_PDU, status::InvalidPdu},
    {SNMPERR_NO_VARS, status::InvalidPdu},
    {SNMPERR_VAR_TYPE, status::InvalidPdu},
    {SNMPERR_MALLOC, status::ResourceUnavailable},
    {SNMPERR_PROTOCOL, status::InvalidPdu},
};

} // namespace

long NetSnmpVersion(int version) {
    switch (version) {
    case 1:
        return SNMP_VERSION_2c;
    case 3:
        return SNMP_VERSION_3;
    default:
        return SNMP_VERSION_1;
    }
}

int AppendBindings(const std::vector<Vb>& vbs, netsnmp_pdu* pdu) {
    for (const Vb& vb : vbs) {
        const int result = AppendOne(vb, pdu);
        if (result != status::Success) {
            return result;
        }
    }
    return status::Success;
}

int ConvertBindings(const netsnmp_pdu* pdu, std::vector<Vb>& vbs) {
    std::size_t count = 0;
    for (const netsnmp_variable_list* var = pdu->variables; var != nullptr; var = var->next_variable) {
        ++count;
    }
    vbs.clear();
    vbs.reserve(count);
    Oid name;
    for (const netsnmp_variable_list* var = pdu->variables; var != nullptr; var = var->next_variable) {
        if (!FromNetOid(var->name, var->name_length, name)) {
            vbs.clear();
            return status::InvalidPdu;
        }
        Vb& vb = vbs.emplace_back(name);
        if (!ConvertValue(var, vb)) {
            vbs.clear();
            return status::InvalidPdu;
        }
    }
    return status::Success;
}

void ConvertResponse(const netsnmp_pdu* pdu, Pdu& reply) {
    const int converted = ConvertBindings(pdu, reply.Vbs);
    if (converted != status::Success) {
        reply.ErrorStatus = converted;
        reply.ErrorIndex = 0;
        return;
    }
    reply.ErrorStatus =
        (pdu->errstat >= 0 && pdu->errstat <= 18) ? static_cast<int32_t>(pdu->errstat) : kUnknownAgentError;
    reply.ErrorIndex = static_cast<int32_t>(std::clamp<long>(pdu->errindex, 0, INT32_MAX));
}

int ReportCounterStatus(const oid* name, std::size_t length) {
    for (const ReportCounter& counter : kReportCounters) {
        if (length >= counter.length &&
            snmp_oid_ncompare(name, length, counter.name, counter.length, counter.length) == 0) {
            return counter.status;
        }
    }
    return status::UsmError;
}

int ReportStatus(const netsnmp_pdu* report) {
    const netsnmp_variable_list* var = report->variables;
    return var != nullptr ? ReportCounterStatus(var->name, var->name_length) : status::UsmError;
}

bool IsNotInTimeWindowReport(const netsnmp_pdu* report) {
    return ReportStatus(report) == status::UsmNotInTimeWindow;
}

bool IsUnknownEngineIdReport(const netsnmp_pdu* report) {
    return ReportStatus(report) == status::UsmUnknownEngineId;
}

int StatusOfLibraryError(int libraryError) {
    for (const LibraryErrorStatus& entry : kLibraryErrors) {
        if (entry.libraryError == libraryError) {
            return entry.status;
        }
    }
    return status::GeneralError;
}

bool SourceOf(const netsnmp_pdu* pdu, std::string& address, uint16_t& port) {
    if (pdu->transport_data == nullptr || pdu->transport_data_length != sizeof(netsnmp_indexed_addr_pair)) {
        return false;
    }
    netsnmp_indexed_addr_pair pair;
    std::memcpy(&pair, pdu->transport_data, sizeof pair);
    if (pair.remote_addr.sa.sa_family != AF_INET) {
        return false;
    }
    UdpEndpoint source;
    std::memcpy(source.Address.data(), &pair.remote_addr.sin.sin_addr, source.Address.size());
    address = source.AddressText();
    port = ntohs(pair.remote_addr.sin.sin_port);
    return true;
}

} // namespace snmpa::detail
