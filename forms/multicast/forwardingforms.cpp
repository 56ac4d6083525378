#include "forms/multicast/forwardingforms.h"

#include "mib/oid_bridging.h"

#include <array>

namespace {

namespace All = QBridgeAllPortsTable;
namespace Unregistered = QBridgeUnregisteredPortsTable;
namespace TpGroup = QBridgeEgressPortsGmrpLearntPortsTable;

// The two per-VLAN tables hold their three port lists at the same places.
static_assert(int{All::AllPorts} == Unregistered::UnregisteredPorts &&
              int{All::StaticPorts} == Unregistered::UnregisteredStaticPorts &&
              int{All::ForbiddenPorts} == Unregistered::UnregisteredForbiddenPorts);

// The grids stand in the scroll boxes of the tabs, in this order.
constexpr std::array<const char*, 3> kGrids{"ScrollBox1", "ScrollBox2", "ScrollBox3"};

// A per-VLAN table of all, static and forbidden ports, each list on a grid of its tab. Set writes the
// static and forbidden ports of the selected VLAN (all ports is read only) and reads the table again once
// the switch has answered.
RequestSpec VlanPortListsTable(const MibArray& array, const std::array<const char*, 3>& tabs) {
    return {.Array = &array,
            .Kind = MVT_FMV,
            .Fields = {{tabs[0], kGrids[0], All::AllPorts, FieldKind::PortGrid},
                       {tabs[1], kGrids[1], All::StaticPorts, FieldKind::PortGrid},
                       {tabs[2], kGrids[2], All::ForbiddenPorts, FieldKind::PortGrid}},
            .List = "LV_dot1qForwardUnregisteredEntry",
            .Counter = "ST_Count",
            .Buttons = {RefreshButton("RefreshBtn"), ChangeRowButton("SetBtn")}};
}

} // namespace

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 696, .Height = 514, .Status = StatusKind::Memo}) {
    Request = AddRequest(
        VlanPortListsTable(All::Array, {"All Forwarded Ports", "All Static Ports", "All Forbiden Ports"}));
}

// The forward-unregistered lists show on their grids and Set writes them as the forward-all dialog does.
TForwardUnregisteredInformationForm::TForwardUnregisteredInformationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 696, .Height = 480, .Status = StatusKind::Memo}) {
    Request = AddRequest(
        VlanPortListsTable(Unregistered::Array, {"Unregistered Ports", "Unregisteried Static Ports",
                                                 "Unregistered Forbidden Ports"}));
}

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 696, .Height = 460, .Status = StatusKind::Memo}) {
    Request =
        AddRequest({.Array = &TpGroup::Array,
                    .Kind = MVT_UMV,
                    .Fields = {{"Egress Ports", kGrids[0], TpGroup::EgressPorts, FieldKind::PortGrid},
                               {"GMRP Learn Port", kGrids[1], TpGroup::GmrpLearntPorts, FieldKind::PortGrid}},
                    .List = "LV_dot1qTpGroupEntry",
                    .Buttons = {RefreshButton("RefreshBtn")}});
}

#include "moc_forwardingforms.cpp"
