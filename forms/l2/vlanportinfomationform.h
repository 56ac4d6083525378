#pragma once

#include "framework/featureform.h"

// 802.1Q VLAN port information: one row per port; Set writes the selected port's PVID, acceptable frame
// types, ingress filtering and GVRP status. The editor stays disabled after each read until a port is
// selected, and the port stays selected across the read that follows a Set.
class TVLanPortInfomationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVLanPortInfomationForm(QWidget* owner);

    FeatureRequest* PortVlanRequest = nullptr;
};
