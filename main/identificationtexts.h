#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The main window's status lines while and after it identifies the switch: they name the address, the
// port and the SNMP version in force, and a failure says what to check.

// "SNMP v1", "SNMP v2c" or "SNMP v3" for a version number of the settings (0, 1, 3).
std::string SnmpVersionName(int version);

// "Identifying the switch at 10.90.90.90:161 (SNMP v2c)..."
std::string IdentifyingText(std::string_view address, uint16_t port, int version);

// The identification read failed (no answer, an error, a security failure): its message and what to
// check, the community for v1 and v2c, the user and pass phrases for v3, and with
// `checkContextEngineId` the context engine ID: for a v3 read that got no answer while a context engine ID
// was given, once the switch had answered the discovery of its engine (the discovery carries none).
std::string IdentificationFailureText(std::string_view address, uint16_t port, int version,
                                      std::string_view failure, bool checkContextEngineId = false);

// The device answered with a sysObjectID of no model the program knows (or with none).
std::string UnknownDeviceText(std::string_view address, uint16_t port, int version,
                              std::string_view objectId);
