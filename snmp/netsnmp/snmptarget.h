#pragma once

#include <cstdint>
#include <string>

namespace snmpa {

// SNMP versions, in the numbering the program's settings use.
inline constexpr int kVersion1 = 0;
inline constexpr int kVersion2c = 1;
inline constexpr int kVersion3 = 3;

// Security models and levels of SNMPv3.
inline constexpr int kSecurityModelUsm = 3;
inline constexpr int kNoAuthNoPriv = 1;
inline constexpr int kAuthNoPriv = 2;
inline constexpr int kAuthPriv = 3;

// Authentication and privacy protocols.
inline constexpr int kAuthNone = 1;
inline constexpr int kAuthMd5 = 2;
inline constexpr int kAuthSha = 3;
inline constexpr int kPrivNone = 1;
inline constexpr int kPrivDes = 2;
inline constexpr int kPrivIdea = 9; // known to the settings, not supported: a request with it fails

// Where and how a request goes: the agent, the version and its credentials, the time-out and retries.
// v1 and v2c use the communities (GET and GET-NEXT the read community, SET the write community); v3 uses
// the user-based fields. The security level and the SNMPv3 context travel in the PDU.
struct Target {
    std::string Address; // an IPv4 address or a resolvable host name
    uint16_t Port = 161;
    int Version = kVersion1;
    std::string ReadCommunity;
    std::string WriteCommunity;
    int SecurityModel = kSecurityModelUsm;
    std::string SecurityName;
    int AuthProtocol = kAuthNone;
    int PrivProtocol = kPrivNone;
    std::string AuthPassword;
    std::string PrivPassword;
    int Timeout = 100; // in hundredths of a second, for each try
    int Retries = 1;   // retransmissions after the first try
};

} // namespace snmpa
