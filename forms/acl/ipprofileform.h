#pragma once

#include "framework/aclprofiledialog.h"

// The ingress ACL IPv4 profiles: VLAN with its mask, source and destination address masks, DSCP, and one
// protocol with its own fields (ICMP, IGMP, TCP or UDP ports and flag bits, a protocol ID with its mask).
class TIPProfileForm : public TAclProfileDialog {
    Q_OBJECT
public:
    explicit TIPProfileForm(QWidget* owner);
};
