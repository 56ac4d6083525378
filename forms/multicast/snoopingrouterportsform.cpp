#include "forms/multicast/snoopingrouterportsform.h"

#include "mib/oid_multicast.h"

namespace {

namespace IgmpRouterPorts = SnoopingStaticRouterPortsTable1;
namespace MldRouterPorts = SnoopingStaticRouterPortsTable2;

static_assert(int{IgmpRouterPorts::StaticRouterPorts} == MldRouterPorts::StaticRouterPorts &&
              int{IgmpRouterPorts::DynamicRouterPorts} == MldRouterPorts::DynamicRouterPorts &&
              int{IgmpRouterPorts::ForbiddenRouterPorts} == MldRouterPorts::ForbiddenRouterPorts);

const RouterPortsFamily kIgmpRouterPorts{
    .Array = &IgmpRouterPorts::Array, .Kind = MVT_FMV, .Width = 655, .Height = 395};
const RouterPortsFamily kMldRouterPorts{
    .Array = &MldRouterPorts::Array, .Kind = MVT_UMV, .Width = 629, .Height = 462};

} // namespace

// Refresh reads the table again in both families.
TSnoopingRouterPortsForm::TSnoopingRouterPortsForm(QWidget* owner, const RouterPortsFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height}) {
    RouterPortRequest = AddRequest(
        {.Array = family.Array,
         .Kind = family.Kind,
         .Fields = {{.Name = "stVlanID", .Var = IgmpRouterPorts::VlanId, .Kind = FieldKind::Text},
                    {"Static Ports", "StaticSelector", IgmpRouterPorts::StaticRouterPorts, FieldKind::Ports},
                    {"Forbidden Ports", "ForbiddenSelector", IgmpRouterPorts::ForbiddenRouterPorts,
                     FieldKind::Ports},
                    {.Caption = "Dynamic Ports",
                     .Name = "DynamicSelector",
                     .Var = IgmpRouterPorts::DynamicRouterPorts,
                     .Kind = FieldKind::Ports,
                     .DisplayOnly = true}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Buttons = {RefreshButton("btnGet"),
                     // The static and forbidden ports of the selected VLAN; the dynamic ones are read only.
                     ChangeRowButton("btnSet"), StopButton("btnStop"), CloseButton("btnClose")}});
}

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget* owner)
    : TSnoopingRouterPortsForm(owner, kIgmpRouterPorts) {}

TMLDRouterProtsForm::TMLDRouterProtsForm(QWidget* owner) : TSnoopingRouterPortsForm(owner, kMldRouterPorts) {}

#include "moc_snoopingrouterportsform.cpp"
