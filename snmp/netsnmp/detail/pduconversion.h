#pragma once

#include "snmp/netsnmp/detail/netsnmp.h"
#include "snmp/netsnmp/snmpvalue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Internal to the SNMP adapter: conversions between the adapter's value types and net-snmp's PDUs.
namespace snmpa::detail {

// net-snmp's number of a version of the program's numbering (0 v1, 1 v2c, 3 v3).
long NetSnmpVersion(int version);

// Appends the bindings to a net-snmp PDU. Returns 0, status::InvalidOid for an empty or too long OID, or
// status::InvalidPdu for a value that a request cannot carry.
int AppendBindings(const std::vector<Vb>& vbs, netsnmp_pdu* pdu);

// Converts the bindings of a received PDU. Returns 0, or status::InvalidPdu when a binding has a type or
// value the adapter cannot represent (then `vbs` is empty).
int ConvertBindings(const netsnmp_pdu* pdu, std::vector<Vb>& vbs);

// The reply of a received RESPONSE PDU: bindings, error status and error index. An error status outside
// 0 .. 18 becomes 19, which the message tables know as an unknown error.
void ConvertResponse(const netsnmp_pdu* pdu, Pdu& reply);

// The status an SNMPv3 report stands for, from the counter it carries (usmStatsUnknownUserNames is
// 1404, usmStatsWrongDigests 1408, ...); status::UsmError for a counter of no known meaning.
int ReportStatus(const netsnmp_pdu* report);
int ReportCounterStatus(const oid* name, std::size_t length);
bool IsNotInTimeWindowReport(const netsnmp_pdu* report);
bool IsUnknownEngineIdReport(const netsnmp_pdu* report);

// The status of one of net-snmp's error numbers (SNMPERR_...).
int StatusOfLibraryError(int libraryError);

// The sender of a received PDU, when the transport recorded it.
bool SourceOf(const netsnmp_pdu* pdu, std::string& address, uint16_t& port);

} // namespace snmpa::detail
