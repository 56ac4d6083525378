#pragma once

#include "framework/aclprofiledialog.h"

// The ingress ACL Ethernet profiles: which fields of a frame the rules filed under a profile examine
// (VLAN with its mask, source and destination MAC addresses with masks, 802.1p, Ethernet type).
class TEthernetProfileForm : public TAclProfileDialog {
    Q_OBJECT
public:
    explicit TEthernetProfileForm(QWidget* owner);
};
