#pragma once

#include "framework/featureform.h"

#include <string_view>

struct MibArray;

// The static multicast groups of IGMP snooping (IPv4) and MLD snooping (IPv6): per VLAN and group
// address, the member ports. Add creates a group with its member ports, Set writes the member ports of
// the selected group and puts it into service, Delete removes it. One dialog over the family's table, its
// address check and its texts.
struct StaticGroupFamily {
    const MibArray* Array;
    int Width;
    int Height;
    const char* List;
    const char* AddressCaption;
    const char* AddressRule;
    const char* EmptyAddressMessage;
    // Shows its own message when the text is no address of the family.
    bool (*CheckAddress)(std::string_view text, QWidget* parent);
    const char* InvalidAddressMessage;
};

class TSnoopingStaticGroupForm : public TFeatureForm {
    Q_OBJECT
public:
    TSnoopingStaticGroupForm(QWidget* owner, const StaticGroupFamily& family);

    FeatureRequest* StaticGroupRequest = nullptr;

    void AddBtnClick();

private:
    const StaticGroupFamily& family_;
};

class TIGMPSnoopingStaticGroupForm : public TSnoopingStaticGroupForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingStaticGroupForm(QWidget* owner);
};

class TMLDSnoopingStaticGroupForm : public TSnoopingStaticGroupForm {
    Q_OBJECT
public:
    explicit TMLDSnoopingStaticGroupForm(QWidget* owner);
};
