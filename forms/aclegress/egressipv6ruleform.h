#pragma once

#include "framework/aclruledialog.h"

// The egress ACL IPv6 rules: source and destination addresses with masks, TCP or UDP ports with masks,
// filed under an egress profile; one egress port or one VLAN-based VID, the action with a replaced
// priority or DSCP, and a time range.
class TEgressIPv6RuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    explicit TEgressIPv6RuleForm(QWidget* owner);
};
