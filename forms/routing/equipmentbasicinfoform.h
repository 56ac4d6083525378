#pragma once

#include "framework/featureform.h"

// The equipment's basic information: its capacity line and the stack's topology.
class TEquipmentBasicInfoForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TEquipmentBasicInfoForm(QWidget* owner);

    FeatureRequest* EquipmentRequest = nullptr;
};
