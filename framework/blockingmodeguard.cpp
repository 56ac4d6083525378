#include "framework/blockingmodeguard.h"

#include "snmp/vksnmprequest2edits.h" // vksnmprequest2controls.h alone lacks <QWidget>

BlockingModeGuard::BlockingModeGuard(VkSNMPRequest2Controls& request)
    : request_(request), saved_(request.Asynchronous) {
    request_.Asynchronous = 0;
}

BlockingModeGuard::~BlockingModeGuard() {
    request_.Asynchronous = saved_;
}
