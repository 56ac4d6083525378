#pragma once

#include "framework/aclruledialog.h"

// The ingress ACL IPv4 rules: VLAN, addresses with masks, DSCP, a protocol with its fields, the action
// with the changes to a permitted packet, and the ports (or the VLAN) a rule applies to.
class TIPProfileRuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    explicit TIPProfileRuleForm(QWidget* owner);
};
