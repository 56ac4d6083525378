#pragma once

#include "framework/featureform.h"

#include <cstdint>

struct MibArray;

// The multicast VLANs of IGMP snooping and of MLD snooping: name, source, member, tagged member and
// untagged source ports, state, replace source address with its type, remap and replace priority,
// profile ID list. Add creates a multicast VLAN with its name, remap priority and profile ID list; Set
// changes every column of the selected one; Delete removes it.
struct MulticastVlanFamily {
    const MibArray* Array;
    int Width;
    int Height;
    const char* TaggedTab;
    // The family's replace source address type (ipv4 1, ipv6 2).
    int32_t AddressType;
    // The replace source address is a dotted IPv4 text that Set and Add check.
    bool ChecksIPv4Address;
    // While no row is selected the replace address edit follows the type box (else it stays disabled).
    bool AddressFollowsTypeInAddMode;
};

class TMulticastVlanForm : public TFeatureForm {
    Q_OBJECT
public:
    TMulticastVlanForm(QWidget* owner, const MulticastVlanFamily& family);

    FeatureRequest* MulticastVlanRequest = nullptr;

    void SetBtnClick();
    void AddBtnClick();

private:
    // The controls that only a selected row offers, and the replace address that follows its type.
    void FollowMode(bool editMode);
    void FollowType();
    // The IGMP check of a replace address; false (after both messages) when it is malformed.
    bool ReplaceAddressPasses();

    const MulticastVlanFamily& family_;
    bool editMode_ = false;
};

class TIGMPMulticastVlanForm : public TMulticastVlanForm {
    Q_OBJECT
public:
    explicit TIGMPMulticastVlanForm(QWidget* owner);
};

class TmldMulticastVlanForm : public TMulticastVlanForm {
    Q_OBJECT
public:
    explicit TmldMulticastVlanForm(QWidget* owner);
};
