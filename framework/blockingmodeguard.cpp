#include "framework/blockingmodeguard.h"

#include "snmp/vksnmprequest2edits.h" // vksnmprequest2controls.h alone lacks <QWidget>

RequestModeGuard::RequestModeGuard(VkSNMPRequest2Controls& request, uint8_t asynchronous)
    : request_(request), saved_(request.Asynchronous) {
    request_.Asynchronous = asynchronous;
}

RequestModeGuard::~RequestModeGuard() {
    request_.Asynchronous = saved_;
}
