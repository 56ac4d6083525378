#pragma once

// Statuses and completion reasons of the SNMP adapter, in the numbering that the library's message tables
// expect (see MapSnmpError in snmp/messagetables.h):
//   0             success
//   1 .. 18       the agent's error status of a reply (RFC 3416: 1 tooBig .. 18 inconsistentName)
//   -1 .. -23     session and transport statuses
//   -1402 .. -1418 SNMPv3 message processing
//   1401 .. 1414  user-based security
//   -1000         the adapter's own: nothing listens at the agent's port (library code -529)
namespace snmpa::status {

inline constexpr int Success = 0;

// Agent error statuses that callers test for.
inline constexpr int NoSuchName = 2;

// Session and transport.
inline constexpr int GeneralError = -1;
inline constexpr int ResourceUnavailable = -2;
inline constexpr int InternalError = -3;
inline constexpr int Unsupported = -4;
inline constexpr int Timeout = -5;
inline constexpr int Response = -6;       // completion reason: a reply arrived (see Outcome)
inline constexpr int SessionClosing = -8; // completion reason: the session is going away
inline constexpr int InvalidPdu = -11;
inline constexpr int InvalidTarget = -12;
inline constexpr int InvalidOid = -17;
inline constexpr int InvalidAddress = -18;
inline constexpr int TransportFailed = -22;

// The agent's host answered the request with ICMP port unreachable: nothing listens at the agent's port,
// and the request reached no agent.
inline constexpr int PortUnreachable = -1000;

// SNMPv3 message processing.
inline constexpr int MpUnsupportedSecurityModel = -1402;
inline constexpr int MpInvalidMessage = -1405;
inline constexpr int MpParseError = -1408;
inline constexpr int MpUnknownPduHandlers = -1415;
inline constexpr int MpUnavailableContext = -1416;
inline constexpr int MpUnknownContext = -1417;

// User-based security.
inline constexpr int UsmError = 1401;
inline constexpr int UsmUnsupportedSecurityLevel = 1403;
inline constexpr int UsmUnknownSecurityName = 1404;
inline constexpr int UsmEncryptionError = 1405;
inline constexpr int UsmDecryptionError = 1406;
inline constexpr int UsmAuthenticationError = 1407;
inline constexpr int UsmAuthenticationFailure = 1408;
inline constexpr int UsmParseError = 1409;
inline constexpr int UsmUnknownEngineId = 1410;
inline constexpr int UsmNotInTimeWindow = 1411;
inline constexpr int UsmUnsupportedAuthProtocol = 1412;
inline constexpr int UsmUnsupportedPrivProtocol = 1413;

} // namespace snmpa::status
