#pragma once

#include <cstdint>

class VkSNMPRequest2Controls;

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
