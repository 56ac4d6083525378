#pragma once

#include "framework/aclruledialog.h"

// The egress ACL Ethernet rules: VLAN ID and mask, source and destination MAC addresses with masks, 802.1p
// and Ethernet type, filed under an egress profile; one egress port or one VLAN-based VID, the action
// with a replaced priority or DSCP, and a time range.
class TEgrssEthernetProfileRuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    explicit TEgrssEthernetProfileRuleForm(QWidget* owner);
};
