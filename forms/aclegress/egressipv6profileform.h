#pragma once

#include "framework/aclprofiledialog.h"

// The egress ACL IPv6 profiles: source and destination address masks and, for TCP or UDP, the port masks.
class TEgressIPv6ProfileForm : public TAclProfileDialog {
    Q_OBJECT
public:
    explicit TEgressIPv6ProfileForm(QWidget* owner);
};
