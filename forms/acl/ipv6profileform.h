#pragma once

#include "framework/aclprofiledialog.h"

// The ingress ACL IPv6 profiles: traffic class, flow label, source and destination address masks and,
// for TCP or UDP, the port masks.
class TIPv6ProfileForm : public TAclProfileDialog {
    Q_OBJECT
public:
    explicit TIPv6ProfileForm(QWidget* owner);
};
