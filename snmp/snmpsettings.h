#pragma once

#include <cstdint>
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

// The octets of a context engine ID as the user gives it: an engine ID is binary (a switch's starts with
// 80 00 ...) and is shown everywhere as hexadecimal, so a text of hexadecimal digits of even length, with
// or without a leading "0x", stands for those octets ("80001F88", "0x80001f88" are 80 00 1F 88). Any other
// text is taken as it stands, its characters as the octets.
std::string ContextEngineIdOctets(std::string_view text);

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
