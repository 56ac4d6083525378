#pragma once

#include "framework/featureform.h"

// The 802.1Q current VLAN table, read-only: the VLANs in force, the egress and untagged ports of the
// selected one on two port tabs, and the VLAN deletes counter. Nothing is ever written.
class TVLanCurrentTableForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(QWidget* owner);

    FeatureRequest* CurrentTableRequest = nullptr;
    FeatureRequest* DeletesRequest = nullptr;
};
