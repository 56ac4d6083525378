#pragma once

#include "framework/featureform.h"

struct MibArray;

// The upstream interfaces of the IGMP proxy and of the MLD proxy: VLAN ID, dynamic router ports (shown
// only), static router ports, unsolicited report interval and source address. Set writes them for the
// selected interface and reads the table again once the switch has answered.
struct UpstreamFamily {
    const MibArray* Array;
    int Width;
    int Height;
    const char* SourceRule;
    // The edits take input only while an interface is selected.
    bool EditsNeedARow;
};

class TProxyUpstreamInterfaceForm : public TFeatureForm {
    Q_OBJECT
public:
    TProxyUpstreamInterfaceForm(QWidget* owner, const UpstreamFamily& family);

    FeatureRequest* UpstreamRequest = nullptr;

private:
    // The edits take input only while an interface is selected (the MLD dialog).
    void TakeInputOnlyWithARow(bool rowSelected);
};

class TIGMPSnoopingProxyUpstreamInterfaceForm : public TProxyUpstreamInterfaceForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingProxyUpstreamInterfaceForm(QWidget* owner);
};

class TMLDSnoopingProxyUpstreamInterfaceForm : public TProxyUpstreamInterfaceForm {
    Q_OBJECT
public:
    explicit TMLDSnoopingProxyUpstreamInterfaceForm(QWidget* owner);
};
