#pragma once

#include "framework/featureform.h"

class FeatureRequest;
class QComboBox;
class QLabel;
class QPushButton;

// 802.1Q basic configuration: the bridge's VLAN version number, maximum VLAN ID, maximum supported and
// current number of VLANs (read-only), and its GVRP status, which Set writes.
class TVLanGeneralInfoForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(QWidget* owner);

    FeatureRequest* BasicRequest = nullptr;
    QLabel* VlanVersionNumber = nullptr;
    QLabel* MaxVlanId = nullptr;
    QLabel* MaxSupportedVlans = nullptr;
    QLabel* CurrentNumOfVlans = nullptr;
    QComboBox* GvrpStatus = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* btn1 = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();
};
