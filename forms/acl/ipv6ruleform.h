#pragma once

#include "framework/aclruledialog.h"

// The ingress ACL IPv6 rules: traffic class, flow label, addresses with masks, TCP or UDP ports with
// masks, the action with the changes to a permitted packet, and the ports (or the VLAN) a rule applies to.
class TIpv6RuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    explicit TIpv6RuleForm(QWidget* owner);
};
