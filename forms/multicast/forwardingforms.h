#pragma once

#include "framework/featureform.h"

// The Q-BRIDGE forwarding tables, one row per VLAN (or per VLAN and group address), whose port lists
// show on the stack's per-unit port grids, one tab per list; status lines go to the memo under them.

// Forward-all: per VLAN the ports that forward all multicast (shown only), the static ones and the
// forbidden ones; Set writes the static and forbidden ports of the selected VLAN.
class TMulticastForwardingInformationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TMulticastForwardingInformationForm(QWidget* owner);

    FeatureRequest* Request = nullptr;
};

// Forward-unregistered: the same for the ports that forward unregistered multicast.
class TForwardUnregisteredInformationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TForwardUnregisteredInformationForm(QWidget* owner);

    FeatureRequest* Request = nullptr;
};

// Group forwarding: per VLAN and group MAC address, the egress ports and the ports learnt by GMRP; read
// only.
class TTpGroupDestinationForwardedForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TTpGroupDestinationForwardedForm(QWidget* owner);

    FeatureRequest* Request = nullptr;
};
