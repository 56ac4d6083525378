#pragma once

#include "framework/featureform.h"

// The LLDP data dialogs: what LLDP has learned and what the switch announces, read only, with their bit
// maps shown as names.

// The remote systems, one row per neighbour, with their capability names. Refresh answers "Get data not
// complete." while the table is read, and nothing after Stop until the stopped walk has ended.
class TLLDPRemoteForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TLLDPRemoteForm(QWidget* owner);

    FeatureRequest* RemoteRequest = nullptr;

    void GetButtonClick();
};

// The switch's own chassis, name, description and capabilities; the name and the description stand in
// read-only edits that scroll (they may be of any length), and the name's hint holds it in lines of 79
// characters.
class TLLDPLocSysDataForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TLLDPLocSysDataForm(QWidget* owner);

    FeatureRequest* LocalRequest = nullptr;

private:
    void SetSystemNameHint();
};

// The IEEE 802.3 link aggregation status and aggregation port of each local port.
class TLLDPDot3LinkAggForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TLLDPDot3LinkAggForm(QWidget* owner);

    FeatureRequest* LinkAggRequest = nullptr;
};
