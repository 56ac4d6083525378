#include "forms/multicast/snoopingrouterportsform.h"

#include "mib/oid_multicast.h"

namespace {

namespace Igmp = SnoopingStaticRouterPortsTable1;
namespace Mld = SnoopingStaticRouterPortsTable2;

static_assert(int{Igmp::StaticRouterPorts} == Mld::StaticRouterPorts &&
              int{Igmp::DynamicRouterPorts} == Mld::DynamicRouterPorts &&
              int{Igmp::ForbiddenRouterPorts} == Mld::ForbiddenRouterPorts);

const RouterPortsFamily kIgmp{.Array = &Igmp::Array, .Kind = MVT_FMV, .Width = 655, .Height = 395};
const RouterPortsFamily kMld{.Array = &Mld::Array, .Kind = MVT_UMV, .Width = 629, .Height = 462};

} // namespace

// Refresh reads the table again in both families.
TSnoopingRouterPortsForm::TSnoopingRouterPortsForm(QWidget* owner, const RouterPortsFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height}) {
    RouterPortRequest = AddRequest(
        {.Array = family.Array,
         .Kind = family.Kind,
         .Fields = {{.Name = "stVlanID", .Var = Igmp::VlanId, .Kind = FieldKind::Text},
                    {"Static Ports", "StaticSelector", Igmp::StaticRouterPorts, FieldKind::Ports},
                    {"Forbidden Ports", "ForbiddenSelector", Igmp::ForbiddenRouterPorts, FieldKind::Ports},
                    {.Caption = "Dynamic Ports",
                     .Name = "DynamicSelector",
                     .Var = Igmp::DynamicRouterPorts,
                     .Kind = FieldKind::Ports,
                     .DisplayOnly = true}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Buttons = {RefreshButton("btnGet"),
                     // The static and forbidden ports of the selected VLAN; the dynamic ones are read only.
                     ChangeRowButton("btnSet"), StopButton("btnStop"), CloseButton("btnClose")}});
}

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget* owner) : TSnoopingRouterPortsForm(owner, kIgmp) {}

TMLDRouterProtsForm::TMLDRouterProtsForm(QWidget* owner) : TSnoopingRouterPortsForm(owner, kMld) {}
