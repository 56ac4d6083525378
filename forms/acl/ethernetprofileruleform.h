#pragma once

#include "framework/aclruledialog.h"

// The ingress ACL Ethernet rules: the values a frame's VLAN, MAC addresses, 802.1p priority and Ethernet
// type must have, the action, the changes to a permitted frame, and the ports (or the VLAN) it applies to.
class TEthernetProfileRuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    explicit TEthernetProfileRuleForm(QWidget* owner);
};
