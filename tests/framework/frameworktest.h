#pragma once

#include "mib/mibdictionary.h"
#include "snmp/vksnmpvarlist.h"
#include "tests/common/modalwatch.h"
#include "tests/common/switchtest.h"
#include "tests/common/waitfor.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class VkSNMPRequest2Edits;

// Descriptor arrays of the dictionary that the tests show, by key.
namespace arrays {
// A scalar group: Network Time State (named values), Time Source (read-only, named values), two IP
// addresses, Poll Interval.
inline constexpr const char* kTimeServers = "1.3.6.1.4.1.77413.12.10.11";
// A scalar group with one writable variable (Time Zone) among read-only texts.
inline constexpr const char* kTimeZone = "1.3.6.1.4.1.77413.12.10.10";
// A scalar group of read-only counters.
inline constexpr const char* kUtilization = "1.3.6.1.4.1.77413.12.1.1.6";
// A table: Index (from the row index), Description, Row Status (at 2).
inline constexpr const char* kProfiles = "1.3.6.1.4.1.77413.12.53.1.1";
// A table of two index columns: IP Address, IP Mask, VLAN ID, Priority, Row Status (at 4).
inline constexpr const char* kSubnetVlans = "1.3.6.1.4.1.77413.12.75.3.2.1";
// A table with a row per port: Port Number, Port VLAN ID, Acceptable Frame Types, ... (no Add/Delete).
inline constexpr const char* kPortVlans = "1.3.6.1.2.1.17 [Port Number, 7 vars]";
} // namespace arrays

// The profile table's entry (the table arrays::kProfiles shows) and the OID of one of its cells.
inline const std::string kProfileEntry = arrays::kProfiles;
std::string ProfileColumn(int column, int row);

const MibArray& Array(const char* key);

// A request over a dictionary array, owned by the caller; its variable list is the array's.
std::unique_ptr<VkSNMPRequest2Edits> MakeRequest(QWidget* owner, const char* key, uint8_t kind);
