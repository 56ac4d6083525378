#pragma once

#include "framework/featureform.h"

#include <optional>

// The 802.1X guest VLAN: its name and member ports; the name the switch holds is read apart, so that Set
// writes the ports alone while the name stays the same. Delete asks the switch to delete its guest VLAN.
// All requests block.
class TGuestVlanForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TGuestVlanForm(QWidget* owner);

    FeatureRequest* ConfiguredNameRequest = nullptr;
    FeatureRequest* GuestVlanRequest = nullptr;
    FeatureRequest* DeleteRequest = nullptr;

    void BT_GetClick();
    void SetBtnClick();
    void DelBtnClick();
};

// The compound authentication guest VLANs, each a VLAN ID with its member ports: added (the row created,
// then its ports written), changed and deleted. All requests block.
class TMultpAuthGuestVlanForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TMultpAuthGuestVlanForm(QWidget* owner);

    FeatureRequest* GuestVlanRequest = nullptr;
};

// MAC-based access control: its global settings, and its guest VLAN (name and member ports). While the
// switch holds a guest VLAN name no other is written: the user deletes the guest VLAN first. All requests
// block.
class TMBAControlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TMBAControlForm(QWidget* owner);

    FeatureRequest* ConfiguredNameRequest = nullptr;
    FeatureRequest* SettingsRequest = nullptr;
    FeatureRequest* GuestVlanRequest = nullptr;
    FeatureRequest* DeleteRequest = nullptr;

    void BT_GetClick();
    void SetBtnClick();
    void DelBtnClick();

private:
    // The guest VLAN's write as the name the switch holds (as last read) allows: the ports alone under
    // the same name, name and ports where it holds none, nothing where neither has a name; none where the
    // typed name differs from the one held.
    std::optional<WritePlan> GuestVlanPlan() const;
};
