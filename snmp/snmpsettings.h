#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The target settings that every request embeds and that the session defaults hold. Numbering of the
// fields: Version 0 SNMP v1, 1 v2c, 3 v3; SecurityModel 1 SNMPv1, 2 SNMPv2c, 3 user-based; SecurityLevel
// 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv; AuthProtocol 1 none, 2 HMAC-MD5, 3 HMAC-SHA; PrivProtocol
// 1 none, 2 DES, 9 IDEA.

// The agent's address and UDP port.
struct VkSNMPDevice {
    std::string Address;
    uint16_t Port = 0;
};

// The SNMPv3 context: the context engine ID's octets (empty: the engine the switch reports, its own) and
// the context name.
struct VkSNMPScope {
    std::string ContextEngineID;
    std::string ContextName;
};

// An SNMP engine ID is 5 to 32 octets (SnmpEngineID). A switch's is binary (it starts with 80 00 ...)
// and is shown everywhere as hexadecimal, so a context engine ID made of hexadecimal digits alone is read
// as hexadecimal: two digits for each octet, as tools print it, with or without a leading "0x", and with
// blanks, line breaks or colons between octets ("80001F88", "0x80001f88", "80 00 1F 88", "80:00:1f:88"
// are 80 00 1F 88). Any other value is taken as text, its characters (their UTF-8 octets) as the octets;
// a text that looks hexadecimal is given in double quotes ("deadbeef" is the eight octets of that word).
// Blanks and line breaks around the whole are dropped; an empty value, or "", names no context engine:
// the switch's own.
inline constexpr std::size_t kMinEngineIdOctets = 5;
inline constexpr std::size_t kMaxEngineIdOctets = 32;

// The rule above, for the message that refuses a context engine ID: it follows "an engine ID is ".
inline constexpr const char* kEngineIdForm =
    "5 to 32 octets: a value of hexadecimal digits alone (two for each octet; a leading 0x, and blanks or "
    "colons between octets, allowed) is read as hexadecimal, any other value as text, its characters the "
    "octets; a text that looks hexadecimal is given in double quotes (\"deadbeef\")";

// The octets of a context engine ID as the user gives it (see above); empty for no context engine.
// Nothing, with `why` set, for a value that cannot be an engine ID: hexadecimal whose digits do not pair
// into octets ("an odd number of hexadecimal digits"), fewer or more octets than an engine ID has
// ("4 octets in hexadecimal", "41 characters taken as text"), or a text that opens a double quote it does
// not close at its end ("a double quote that is not closed", "text after the closing double quote").
std::optional<std::string> ContextEngineIdOctets(std::string_view text, std::string* why = nullptr);

// Whether a context engine ID is read as hexadecimal (see above).
bool IsHexadecimalEngineId(std::string_view text);

// Whether a line holds hexadecimal digits and the blanks or colons between octets alone (at least one
// digit): the rest of a hexadecimal engine ID that a tool wrapped onto a further line.
bool ContinuesHexadecimalEngineId(std::string_view line);

// The version, the communities and the SNMPv3 user-based security settings.
struct VkSNMPSecurity {
    uint8_t Version = 0;
    std::string ReadCommunity;
    std::string WriteCommunity;
    int32_t SecurityModel = 0;
    int32_t SecurityLevel = 0;
    std::string SecurityName;
    std::string AuthPassword;
    std::string PrivPassword;
    int32_t AuthProtocol = 0;
    int32_t PrivProtocol = 0;
};

// The session-wide defaults that every new request copies: the three records, the reply time-out in
// units of 10 ms and the retransmissions.
struct VkSNMPDefaults {
    VkSNMPDevice Device;
    VkSNMPScope Scope;
    VkSNMPSecurity Security;
    int32_t Timeout = 0;
    int32_t Retries = 1;
};
