#pragma once

#include "framework/aclprofiledialog.h"

// The egress ACL Ethernet profiles: which frame fields (VLAN with its mask, 802.1p, Ethernet type, source
// and destination MAC addresses with their masks) the rules filed under a profile examine.
class TEgressEthetnetProfileForm : public TAclProfileDialog {
    Q_OBJECT
public:
    explicit TEgressEthetnetProfileForm(QWidget* owner);
};
