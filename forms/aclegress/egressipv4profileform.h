#pragma once

#include "framework/aclprofiledialog.h"

// The egress ACL IPv4 profiles: VLAN with its mask, source and destination address masks, DSCP, and one
// protocol with its own fields (ICMP, IGMP, TCP or UDP port masks and flag bits, a protocol ID with its
// user-defined mask).
class TEgressIPv4ProfileForm : public TAclProfileDialog {
    Q_OBJECT
public:
    explicit TEgressIPv4ProfileForm(QWidget* owner);
};
