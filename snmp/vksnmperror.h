#pragma once

#include <cstdint>
#include <string>

// The outcome of one request, handed to completion handlers. Code is the library's own numbering:
// 0 success, -101..-118 agent error status, -201..-217 SNMPv3 message processing, -301..-314 user-based
// security, -401..-423 SNMP class statuses, -501..-529 the library's own failures.
struct VkSNMPError {
    int32_t Code = 0;
    int32_t ErrorIndex = 0;
    std::string Message;
    std::string AgentAddress;
    uint16_t AgentPort = 0;
    uint8_t EndOfWalk = 0;
    uint64_t FailureCount = 0;
    // A failed SET whose outcome is unknown: no answer came, the answer could not be read, or the answer
    // (an error) came after the request had been sent again. The switch may have applied the change, so
    // what it holds must be read again. The message says so.
    uint8_t OutcomeUnknown = 0;
    // An SNMPv3 request that timed out because the switch never answered the discovery of its engine:
    // what the request itself carries (its context engine ID, its user) did not reach the switch, so it
    // cannot be the cause.
    uint8_t EngineUndiscovered = 0;
    // A table read that failed part-way: the rows read before the failure, which the read keeps. The
    // message says that the rest could not be read.
    int32_t RowsKept = 0;
};

// Codes that several parts of the library report.
namespace VkCode {
inline constexpr int32_t TimedOut = -405;
// Nothing answers at the switch's address and port: its host refused the request (ICMP port unreachable).
inline constexpr int32_t NothingAnswers = -529;
// The agent's inconsistentValue: among others, a row status that creates a row the agent holds already.
inline constexpr int32_t InconsistentValue = -112;
inline constexpr int32_t CannotCreateSession = -506;
inline constexpr int32_t NotEnoughControls = -522;
} // namespace VkCode
