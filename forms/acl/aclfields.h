#pragma once

#include <cstdint>

// SNMP values the ACL dialogs' editors show by default.
inline constexpr int32_t kAclEnabled = 1;
inline constexpr int32_t kAclDisabled = 2;
// The "other" (nothing masked) value of a mask state or option, and "none" of a protocol.
inline constexpr int32_t kMaskStateOther = 1;
inline constexpr int32_t kProtocolNone = 1;
// The actions of a rule.
inline constexpr int32_t kPermitDeny = 1;
// The owner of rules made by the ACL dialogs.
inline constexpr int32_t kOwnerAcl = 2;
