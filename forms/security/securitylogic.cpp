#include "forms/security/securitylogic.h"

#include "snmp/vkhexform.h"

namespace {

bool EndsList(int type, int localType) {
    return type == localType || type == kMethodNone;
}

} // namespace

int MethodSlot(std::optional<int> type) {
    return !type || *type == kMethodOther ? kMethodUnset : *type;
}

bool CheckMethodOrder(const MethodTypes& methods, int localType) {
    bool ended = false;
    for (int type : methods) {
        if (type == kMethodUnset) {
            continue;
        }
        if (ended) {
            return false;
        }
        ended = EndsList(type, localType);
    }
    return true;
}

std::vector<int> IneffectiveMethods(const MethodTypes& methods, int localType) {
    std::vector<int> dropped;
    bool ended = false;
    for (int n = 0; n < static_cast<int>(methods.size()); ++n) {
        const int type = methods[static_cast<std::size_t>(n)];
        if (ended || type == kMethodUnset) {
            dropped.push_back(n);
            continue;
        }
        ended = EndsList(type, localType);
    }
    return dropped;
}

GuestVlanName CompareGuestVlanName(std::string_view held, std::string_view typed) {
    if (!held.empty()) {
        return held == typed ? GuestVlanName::Same : GuestVlanName::Different;
    }
    return typed.empty() ? GuestVlanName::BothEmpty : GuestVlanName::NoneHeld;
}

std::optional<CipherSuites> DecodeCipherSuites(std::string_view text) {
    if (text.size() != 2) {
        return std::nullopt;
    }
    const int digit = HexDigitValue(text[0]);
    if (digit < 0) {
        return std::nullopt;
    }
    return CipherSuites{(digit & 8) != 0, (digit & 4) != 0, (digit & 2) != 0, (digit & 1) != 0};
}

std::string EncodeCipherSuites(const CipherSuites& enabled) {
    const int digit =
        (enabled[0] ? 8 : 0) | (enabled[1] ? 4 : 0) | (enabled[2] ? 2 : 0) | (enabled[3] ? 1 : 0);
    return std::string(1, "0123456789ABCDEF"[digit]) + "0";
}

int PortWithinUnit(int port) {
    constexpr int kPortsPerUnit = 64;
    if (port <= 0) {
        return 0;
    }
    const int within = port % kPortsPerUnit;
    return within != 0 ? within : kPortsPerUnit;
}
