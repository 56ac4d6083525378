#pragma once

#include "framework/featureform.h"

// The 802.1Q static multicast filtering entries: Add creates the entry typed (status permanent) with its
// egress ports; Set writes the selected entry's egress ports; Delete writes the status invalid together
// with the egress ports shown. In Edit mode the VLAN ID, the MAC address and the status are disabled.
class TMulticastFilterInformationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(QWidget* owner);

    FeatureRequest* Request = nullptr;

    void AddBtnClick();
};
