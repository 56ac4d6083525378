#pragma once

#include "snmp/netsnmp/session.h"
#include "snmp/snmpsettings.h"

#include <string>

// The program's one SNMP session: null until InitSnmpSession has created it, never destroyed while the
// program runs.
extern snmpa::Session* SnmpSession;

// The session-wide default target settings. Empty texts and zeros until InitSnmpSession writes the
// start values; start-up then overwrites them from the configuration file and the command line.
extern VkSNMPDefaults SnmpDefaults;

// The local SNMPv3 engine and the file, in the directory given to InitSnmpSession, that counts its boots.
inline constexpr const char* kLocalEngineId = "VkSNMP_PP_Application";
inline constexpr const char* kBootCounterFileName = "VkSNMP_PP_BootCounter";

// Opens the session (or keeps the one already open; a session it opens waits for blocking replies with
// BlockingWait::WaitForSocket), counts one more boot of the local engine in the
// boot-counter file of `directory` ("" for the working directory; a backslash path is accepted), starts
// SNMPv3 message processing with that boots value, writes the start values of SnmpDefaults and starts the
// event pump. Raises the library's exception with -506 when the session cannot be created, -507 when the
// boot-counter file cannot be read, -508 when it cannot be written; nothing after the failing step is done.
void InitSnmpSession(const std::string& directory);

// The values of SnmpDefaults after InitSnmpSession: agent 127.0.0.1 port 161, v1, communities "tivorn"
// and "qesmark", security model and level 1, no authentication or privacy, one second.
VkSNMPDefaults StartDefaults();
