#pragma once

#include "framework/featureform.h"

// 802.1Q basic configuration: the bridge's VLAN version number, maximum VLAN ID, maximum supported and
// current number of VLANs (read-only), and its GVRP status, which Set writes.
class TVLanGeneralInfoForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(QWidget* owner);

    FeatureRequest* BasicRequest = nullptr;
};
