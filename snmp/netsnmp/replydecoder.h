#pragma once

#include "snmp/netsnmp/snmpvalue.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace snmpa {

// Decodes one SNMP message as an agent's reply is decoded: net-snmp's parser, then the adapter's
// conversion into a Pdu. Returns 0 with the reply filled in (bindings, error status, error index),
// status::MpParseError for a message net-snmp cannot parse, or status::InvalidPdu for bindings the
// adapter cannot represent. SNMPv3 messages are parsed without any user's keys. For tests and fuzzing.
int DecodeReplyMessage(std::string_view message, Pdu& reply);

// Puts a received message where net-snmp's parser may read it (and write into it): at the start of a
// buffer at least as large as net-snmp's own receive buffer, since its SNMPv3 parser may read past a
// message whose inner lengths claim more than the message holds. The buffer keeps its size from one
// message to the next; what lies after the message is left as it was.
void KeepForParser(std::string_view message, std::vector<unsigned char>& buffer);

// An SNMPv3 report that its agent sent without authentication or privacy, as an agent reports a request
// it did not process before it could check the request's keys: usmStatsUnknownEngineIDs for a request
// to an engine ID the agent no longer has (a switch replaced, or reset to its factory settings, has a new
// one), usmStatsUnknownUserNames, ... net-snmp reads such a report only when it knows the user for the
// agent's engine, so a report of a changed engine never reaches the request through net-snmp.
struct PlainReport {
    long MessageId = 0;   // the message ID of the request it answers
    std::string EngineId; // the agent's engine (the report's authoritative engine)
    int Status = 0;       // what its counter stands for: status::UsmUnknownEngineId, ...
};

// Decodes a message as such a report. False for any other message: one that is no SNMPv3 message of the
// user-based security model, one sent with authentication or privacy (which only net-snmp, with the
// user's keys, reads), one whose PDU is no report or names no counter.
bool DecodePlainReport(std::string_view message, PlainReport& report);

// An SNMPv3 report sent with authentication but without privacy, as an agent sends usmStatsNotInTimeWindows
// about a request whose engine boots and time are not its own: the report carries the agent's boots and
// time, and its digest, which only the user's key makes, shows that it comes from the agent. net-snmp drops
// such a report when those boots (or, with the same boots, that time) are older than what it learnt of the
// agent before, as it drops a message replayed: the agent's boot counter was reset, or another agent
// carries the same engine ID.
struct AuthenticatedReport {
    long MessageId = 0;
    std::string EngineId;
    long EngineBoots = 0;
    long EngineTime = 0;
    std::string UserName;
    int Status = 0;
    // Where the digest (msgAuthenticationParameters) lies in the message, for its check with the user's
    // key.
    std::size_t DigestOffset = 0;
    std::size_t DigestLength = 0;
};

// Decodes a message as such a report, without checking its digest. False for any other message: one sent
// without authentication or with privacy, and the messages DecodePlainReport refuses for other reasons.
bool DecodeAuthenticatedReport(std::string_view message, AuthenticatedReport& report);

// Whether an authenticated message's digest (the `length` octets at `offset`) is the HMAC-MD5-96 or
// HMAC-SHA-96 (`authProtocol` kAuthMd5 or kAuthSha) of the whole message with those octets as zeros, under
// the user's key localized to the agent's engine: only a holder of that key can have sent the message.
bool DigestMatches(std::string_view message, std::size_t offset, std::size_t length, int authProtocol,
                   std::string_view localizedKey);

} // namespace snmpa
