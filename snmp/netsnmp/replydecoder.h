#pragma once

#include "snmp/netsnmp/snmpvalue.h"

#include <string_view>

namespace snmpa {

// Decodes one SNMP message as an agent's reply is decoded: net-snmp's parser, then the adapter's
// conversion into a Pdu. Returns 0 with the reply filled in (bindings, error status, error index),
// status::MpParseError for a message net-snmp cannot parse, or status::InvalidPdu for bindings the
// adapter cannot represent. SNMPv3 messages are parsed without any user's keys. For tests and fuzzing.
int DecodeReplyMessage(std::string_view message, Pdu& reply);

} // namespace snmpa
