#pragma once

#include <cstdint>
#include <string>

// The outcome of one request, handed to completion handlers. Code is the library's own numbering:
// 0 success, -101..-118 agent error status, -201..-217 SNMPv3 message processing, -301..-314 user-based
// security, -401..-423 SNMP class statuses, -501..-528 the library's own failures.
struct VkSNMPError {
    int32_t Code = 0;
    int32_t ErrorIndex = 0;
    std::string Message;
    std::string AgentAddress;
    uint16_t AgentPort = 0;
    uint8_t EndOfWalk = 0;
    uint64_t FailureCount = 0;
};
