#pragma once

#include "framework/featureform.h"

// The 802.1p basic configuration, read-only: the bridge's device capabilities (as hexadecimal) and
// whether traffic classes are enabled. Each is read on its own, so a failure of one leaves the other.
class TPBridgeConfigForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPBridgeConfigForm(QWidget* owner);

    FeatureRequest* CapabilitiesRequest = nullptr;
    FeatureRequest* TrafficClassesRequest = nullptr;
};
