#pragma once

#include "framework/featureform.h"

struct MibArray;

// The IGMP and MLD snooping tables the switch fills itself, each family over its own table:
// - the groups learnt from data traffic, per VLAN and group: router ports, up time and expiry time shown,
//   and Clear Group, which Set writes for the selected group;
// - the forwarding table: per VLAN, source and group, the member ports;
// - the group table: per VLAN, source and group, the include, exclude and router ports with up and
//   expiry time.
// Every port list and every address only shows.
struct SnoopingTableFamily {
    const MibArray* Array;
    int Width;
    int Height;
};

class TSnoopingLearnedGroupForm : public TFeatureForm {
    Q_OBJECT
public:
    TSnoopingLearnedGroupForm(QWidget* owner, const SnoopingTableFamily& family);

    FeatureRequest* LearnedGroupRequest = nullptr;
};

class TIGMPSnoopingDataDrivenLearingGroupForm : public TSnoopingLearnedGroupForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingDataDrivenLearingGroupForm(QWidget* owner);
};

class TMLDSnoopingDataDrivenLearingGroupForm : public TSnoopingLearnedGroupForm {
    Q_OBJECT
public:
    explicit TMLDSnoopingDataDrivenLearingGroupForm(QWidget* owner);
};

class TSnoopingForwardingForm : public TFeatureForm {
    Q_OBJECT
public:
    TSnoopingForwardingForm(QWidget* owner, const SnoopingTableFamily& family);

    FeatureRequest* ForwardingRequest = nullptr;
};

class TIGMPSnoopingForwardingForm : public TSnoopingForwardingForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingForwardingForm(QWidget* owner);
};

class TMLDSnoopingForwardingTableForm : public TSnoopingForwardingForm {
    Q_OBJECT
public:
    explicit TMLDSnoopingForwardingTableForm(QWidget* owner);
};

class TSnoopingGroupForm : public TFeatureForm {
    Q_OBJECT
public:
    TSnoopingGroupForm(QWidget* owner, const SnoopingTableFamily& family);

    FeatureRequest* GroupRequest = nullptr;
};

class TIGMPSnoopingGroupForm : public TSnoopingGroupForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingGroupForm(QWidget* owner);
};

class TMLDSnoopingGroupForm : public TSnoopingGroupForm {
    Q_OBJECT
public:
    explicit TMLDSnoopingGroupForm(QWidget* owner);
};
