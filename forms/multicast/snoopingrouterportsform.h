#pragma once

#include "framework/featureform.h"

struct MibArray;

// The router ports of IGMP and MLD snooping per VLAN: static and forbidden ones, which Set writes for the
// selected VLAN, and the dynamic ones the switch learnt, which only show.
struct RouterPortsFamily {
    const MibArray* Array;
    uint8_t Kind;
    int Width;
    int Height;
};

class TSnoopingRouterPortsForm : public TFeatureForm {
    Q_OBJECT
public:
    TSnoopingRouterPortsForm(QWidget* owner, const RouterPortsFamily& family);

    FeatureRequest* RouterPortRequest = nullptr;
};

class TIGMPRouterPortsForm : public TSnoopingRouterPortsForm {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(QWidget* owner);
};

class TMLDRouterProtsForm : public TSnoopingRouterPortsForm {
    Q_OBJECT
public:
    explicit TMLDRouterProtsForm(QWidget* owner);
};
