#pragma once

#include "framework/featurespec.h"
#include "mib/oid_bridging.h"

// What the two static filtering dialogs share: a table of entries (filtering database ID, MAC address,
// receive port, port list, status) read asynchronously, an editor with the VLAN ID, the MAC address,
// the status and the port tab, and the static tables' status values (permanent creates, invalid
// removes). A write addresses the selected entry or, in Add mode, the entry typed with receive port 0;
// every write is refused while the request is busy.
namespace StaticFilter {
namespace Unicast = QBridgePortsUnicastAllowedToGoToTable;
namespace Multicast = QBridgeEgressPortsStatusTable;

// The variables, at the same places in both tables.
enum Var : int {
    VlanId = Unicast::Index,
    Mac = Unicast::UnicastAddress,
    ReceivePort = Unicast::ReceivePort,
    Ports = Unicast::PortsUnicastAllowedToGoTo,
    Status = Unicast::Status,
};
static_assert(int{VlanId} == Multicast::Index && int{Mac} == Multicast::MacAddress &&
              int{ReceivePort} == Multicast::ReceivePort && int{Ports} == Multicast::EgressPorts &&
              int{Status} == Multicast::Status);

// The dialog's own names.
struct Names {
    const MibArray* Array;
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
RequestSpec Table(const Names& names);
} // namespace StaticFilter
