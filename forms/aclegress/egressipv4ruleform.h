#pragma once

#include "framework/aclruledialog.h"

// The egress ACL IPv4 rules: VLAN ID and mask, source and destination addresses with masks, DSCP, and one
// protocol with its own fields (ICMP type and code, TCP or UDP ports with masks and flag bits, a protocol
// ID with user-defined bytes); one egress port or one VLAN-based VID, the action, and a time range.
class TEgressIPv4RuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    explicit TEgressIPv4RuleForm(QWidget* owner);
};
