#pragma once

#include "snmp/vksnmprequest2edits.h"

#include <cstdint>
#include <string>
#include <string_view>

// The request of the two Ethernet link OAM tables: before a row reaches the list view, the octet
// string of its "Functions Supported" column is turned into the names of the capabilities it holds.
class NewRequest2EditsForOAM : public VkSNMPRequest2Edits {
public:
    explicit NewRequest2EditsForOAM(QWidget* owner);

    // The position of the decoded variable in the variable list; the command sets it.
    int32_t CapabilityColumn = -1;

    // With a bound list view: the capability column decoded, then the row added; without one nothing.
    void OnRow() override;
    // Rewrites the value text of the capability column in place.
    void DecodeCapabilities();
};

// The capability names of a value text of upper-case hexadecimal digits: for every digit on its own,
// "Variable Request" for bit 8, "Link Monitoring" for 4, "Remote Loopback" for 2 and "Unidirection"
// for 1, joined by ", ". The markers of a missing value ("(NOTDONE)", "(NULL)") stay as they are.
std::string DecodeOamCapabilities(std::string_view hex);
