#include "forms/multicast/proxyupstreaminterfaceform.h"

#include "mib/oid_multicast.h"

namespace {

namespace Igmp = McastProxyVlanIdTable1;
namespace Mld = McastProxyVlanIdTable2;

static_assert(int{Igmp::VlanId} == Mld::VlanId && int{Igmp::DynamicRouterPorts} == Mld::DynamicRouterPorts &&
              int{Igmp::StaticRouterPorts} == Mld::StaticRouterPorts &&
              int{Igmp::UnsolicitedReportInterval} == Mld::UnsolicitedReportInterval &&
              int{Igmp::SourceIp} == Mld::SourceIp);

const UpstreamFamily kIgmp{.Array = &Igmp::Array,
                           .Name = "IGMPSnoopingProxyUpstreamInterfaceForm",
                           .Width = 650,
                           .Height = 439,
                           .SourceRule = "%s{l16}",
                           .EditsNeedARow = false};
const UpstreamFamily kMld{.Array = &Mld::Array,
                          .Name = "MLDSnoopingProxyUpstreamInterfaceForm",
                          .Width = 682,
                          .Height = 448,
                          .SourceRule = "%s",
                          .EditsNeedARow = true};

} // namespace

// Both families read the table again after Set, and no write goes out while a read or write runs.
TProxyUpstreamInterfaceForm::TProxyUpstreamInterfaceForm(QWidget* owner, const UpstreamFamily& family)
    : TFeatureForm(owner, {.Name = family.Name, .Width = family.Width, .Height = family.Height}) {
    const bool editsNeedARow = family.EditsNeedARow;
    UpstreamRequest = AddRequest(
        {.Array = family.Array,
         .Kind = MVT_UMV,
         .Fields = {{"Index", "IndexEdit", Igmp::Index, FieldKind::Edit, "%i"},
                    {"VLAN ID", "VIDEdit", Igmp::VlanId, FieldKind::Edit, "%i{n1x4094l4}"},
                    {"Unsolicited Report Interval", "IntervalTime", Igmp::UnsolicitedReportInterval,
                     FieldKind::Edit, "%i{n0x25l2}"},
                    {"Source IP ", "edtIPAddress", Igmp::SourceIp, FieldKind::Edit, family.SourceRule},
                    {.Caption = "Dynamic Router Ports",
                     .Name = "DynamicSelector",
                     .Var = Igmp::DynamicRouterPorts,
                     .Kind = FieldKind::Ports,
                     .DisplayOnly = true},
                    {"Static Router Ports", "StaticSelector", Igmp::StaticRouterPorts, FieldKind::Ports}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.AfterModeChange =
                      [this, editsNeedARow](bool editMode) {
                          if (editsNeedARow) {
                              TakeInputOnlyWithARow(editMode);
                          }
                      }},
         .Buttons = {RefreshButton("btnGet"),
                     // VLAN ID, static router ports, interval and source address of the selected interface;
                     // the dynamic router ports are read only.
                     ChangeRowButton("btnSet", &UpstreamRequest), CloseButton("btnClose")}});
    if (editsNeedARow) {
        TakeInputOnlyWithARow(false);
    }
}

void TProxyUpstreamInterfaceForm::TakeInputOnlyWithARow(bool rowSelected) {
    for (int var : {int{Igmp::VlanId}, int{Igmp::UnsolicitedReportInterval}, int{Igmp::SourceIp}}) {
        UpstreamRequest->Control(var)->setEnabled(rowSelected);
    }
    // The index is locked with a row selected, and takes no input without one either.
    if (!rowSelected) {
        UpstreamRequest->Control(Igmp::Index)->setEnabled(false);
    }
}

TIGMPSnoopingProxyUpstreamInterfaceForm::TIGMPSnoopingProxyUpstreamInterfaceForm(QWidget* owner)
    : TProxyUpstreamInterfaceForm(owner, kIgmp) {}

TMLDSnoopingProxyUpstreamInterfaceForm::TMLDSnoopingProxyUpstreamInterfaceForm(QWidget* owner)
    : TProxyUpstreamInterfaceForm(owner, kMld) {}
