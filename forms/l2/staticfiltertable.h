#pragma once

#include "framework/featurespec.h"

// What the two static filtering dialogs share: a table of entries (filtering database ID, MAC address,
// receive port, port list, status) read asynchronously, an editor with the VLAN ID, the MAC address,
// the status and the port tab, and the static tables' status values (permanent creates, invalid
// removes). A write addresses the selected entry or, in Add mode, the entry typed with receive port 0;
// every write is refused while the request is busy.
enum StaticFilterVar {
    kFilterVlanId = 0,
    kFilterMac = 1,
    kFilterReceivePort = 2,
    kFilterPorts = 3,
    kFilterStatus = 4
};

// The dialog's own names.
struct StaticFilterNames {
    const char* ArrayKey;
    const char* List;
    const char* Vid;
    const char* Mac;
    const char* MacCaption;
    const char* Status;
    const char* PortTab;
    // The status is locked with the index fields while an entry is selected.
    bool LockStatus = false;
};

// The table's request; the dialog adds its rows' lock and its buttons.
RequestSpec StaticFilterTable(const StaticFilterNames& names);
