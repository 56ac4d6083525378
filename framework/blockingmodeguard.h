#pragma once

#include <cstdint>

class VkSNMPRequest2Controls;

// Gives a request a mode of operation (1 asynchronous, 0 blocking) for the guard's life and gives it back
// its own mode afterwards, whatever way the scope is left.
class RequestModeGuard {
public:
    RequestModeGuard(VkSNMPRequest2Controls& request, uint8_t asynchronous);
    ~RequestModeGuard();
    RequestModeGuard(const RequestModeGuard&) = delete;
    RequestModeGuard& operator=(const RequestModeGuard&) = delete;

private:
    VkSNMPRequest2Controls& request_;
    uint8_t saved_;
};

// Makes a request blocking for the guard's life.
class BlockingModeGuard : public RequestModeGuard {
public:
    explicit BlockingModeGuard(VkSNMPRequest2Controls& request) : RequestModeGuard(request, 0) {}
};
