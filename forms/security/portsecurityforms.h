#pragma once

#include "framework/featureform.h"

// Port security, system-wide: the trap and log state and the maximum of learned addresses, with a "No Limit"
// box (written as 65535; a maximum the switch reads as -1 is shown as no limit too and written back as
// read). Keeps its designed size on any screen. All requests block.
class TPortSecurityGlobalSettingsForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPortSecurityGlobalSettingsForm(QWidget* owner);

    FeatureRequest* GlobalRequest = nullptr;

    void btnSetClick();
    // A trap and log state must be chosen.
    bool ValidateFields();
};

// Port security per VLAN: the maximum of learned addresses ("No Limit" writes -1) and a clear action, set
// on the VLAN selected; the switch makes the rows. Refresh and Set wait for the running read.
class TPortSecurityVLANTableForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPortSecurityVLANTableForm(QWidget* owner);

    FeatureRequest* VlanRequest = nullptr;

    void RefreshButtonClick();
    void SetButtonClick();
};

// Port security per VLAN on a port: the maximum of learned addresses ("No Limit" writes -1) of a port and
// VLAN; entries are added and changed.
class TPortSecurityVLANOnPortForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPortSecurityVLANOnPortForm(QWidget* owner);

    FeatureRequest* VlanOnPortRequest = nullptr;

    void AddButtonClick();
    void SetButtonClick();

private:
    // The checks of Add and Set, in order.
    bool PassChecks();
};

// Traffic segmentation: for every port of the switch (the connected model's own table) the ports traffic
// received on it may be forwarded to; Set changes them for the port selected. Refresh and Set wait for the
// running read.
class TTrafficSegmentationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TTrafficSegmentationForm(QWidget* owner);

    FeatureRequest* SegmentationRequest = nullptr;

    void BT_SetClick();

private:
    // The selected port's number within its unit, or nothing without a selected row.
    void ShowSelectedPort(bool rowSelected);
};
