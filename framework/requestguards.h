#pragma once

#include <cstdint>
#include <vector>

class VkSNMPRequest2Controls;
class VkSNMPVarList;

// Makes a request blocking for the guard's life and gives it back its own mode afterwards, whatever
// way the scope is left.
class BlockingModeGuard {
public:
    explicit BlockingModeGuard(VkSNMPRequest2Controls& request);
    ~BlockingModeGuard();
    BlockingModeGuard(const BlockingModeGuard&) = delete;
    BlockingModeGuard& operator=(const BlockingModeGuard&) = delete;

private:
    VkSNMPRequest2Controls& request_;
    uint8_t saved_;
};

// Gives every variable of a list back the skip flag (invalid) it had when the guard was made, whatever
// way the scope is left; flags set or cleared in between for one write never outlive it.
class SkipFlagsGuard {
public:
    explicit SkipFlagsGuard(VkSNMPVarList& list);
    ~SkipFlagsGuard();
    SkipFlagsGuard(const SkipFlagsGuard&) = delete;
    SkipFlagsGuard& operator=(const SkipFlagsGuard&) = delete;

    // Leaves variable i out of the requests made inside the guard.
    void Skip(int i);

private:
    VkSNMPVarList& list_;
    std::vector<bool> saved_;
};
