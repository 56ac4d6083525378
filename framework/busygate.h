#pragma once

#include <string>

class QWidget;
class VkSNMPRequest2Controls;

// The test that a handler makes before it uses a request: while the request is busy (a read or write of
// it has not ended) the handler answers with the dialog's refusal text and does nothing.
class BusyGate {
public:
    BusyGate(const VkSNMPRequest2Controls& request, std::string refusal)
        : request_(request), refusal_(std::move(refusal)) {}

    // True when the request is idle; otherwise shows the refusal (a plain message box) and returns false.
    bool Pass(QWidget* parent) const;

private:
    const VkSNMPRequest2Controls& request_;
    std::string refusal_;
};
