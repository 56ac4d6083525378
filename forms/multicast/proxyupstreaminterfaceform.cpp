#include "forms/multicast/proxyupstreaminterfaceform.h"

#include "mib/oid_multicast.h"

namespace {

namespace IgmpUpstream = McastProxyVlanIdTable1;
namespace MldUpstream = McastProxyVlanIdTable2;

static_assert(int{IgmpUpstream::VlanId} == MldUpstream::VlanId &&
              int{IgmpUpstream::DynamicRouterPorts} == MldUpstream::DynamicRouterPorts &&
              int{IgmpUpstream::StaticRouterPorts} == MldUpstream::StaticRouterPorts &&
              int{IgmpUpstream::UnsolicitedReportInterval} == MldUpstream::UnsolicitedReportInterval &&
              int{IgmpUpstream::SourceIp} == MldUpstream::SourceIp);

const UpstreamFamily kIgmpUpstream{.Array = &IgmpUpstream::Array,
                                   .Width = 650,
                                   .Height = 439,
                                   .SourceRule = "%s{l16}",
                                   .EditsNeedARow = false};
const UpstreamFamily kMldUpstream{
    .Array = &MldUpstream::Array, .Width = 682, .Height = 448, .SourceRule = "%s", .EditsNeedARow = true};

} // namespace

// Both families read the table again after Set, and no write goes out while a read or write runs.
TProxyUpstreamInterfaceForm::TProxyUpstreamInterfaceForm(QWidget* owner, const UpstreamFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height}) {
    const bool editsNeedARow = family.EditsNeedARow;
    UpstreamRequest = AddRequest(
        {.Array = family.Array,
         .Kind = MVT_UMV,
         .Fields =
             {{.Name = "IndexEdit", .Var = IgmpUpstream::Index, .Rule = "%i"},
              {.Name = "VIDEdit", .Var = IgmpUpstream::VlanId, .Rule = "%i{n1x4094l4}"},
              {.Name = "IntervalTime", .Var = IgmpUpstream::UnsolicitedReportInterval, .Rule = "%i{n0x25l2}"},
              {"Source IP ", "edtIPAddress", IgmpUpstream::SourceIp, FieldKind::Edit, family.SourceRule},
              {.Name = "DynamicSelector",
               .Var = IgmpUpstream::DynamicRouterPorts,
               .Kind = FieldKind::Ports,
               .DisplayOnly = true},
              {.Name = "StaticSelector", .Var = IgmpUpstream::StaticRouterPorts, .Kind = FieldKind::Ports}},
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
                     ChangeRowButton("btnSet"), CloseButton("btnClose")}});
    if (editsNeedARow) {
        TakeInputOnlyWithARow(false);
    }
}

void TProxyUpstreamInterfaceForm::TakeInputOnlyWithARow(bool rowSelected) {
    for (int var : {int{IgmpUpstream::VlanId}, int{IgmpUpstream::UnsolicitedReportInterval},
                    int{IgmpUpstream::SourceIp}}) {
        UpstreamRequest->Control(var)->setEnabled(rowSelected);
    }
    // The index is locked with a row selected, and takes no input without one either.
    if (!rowSelected) {
        UpstreamRequest->Control(IgmpUpstream::Index)->setEnabled(false);
    }
}

TIGMPSnoopingProxyUpstreamInterfaceForm::TIGMPSnoopingProxyUpstreamInterfaceForm(QWidget* owner)
    : TProxyUpstreamInterfaceForm(owner, kIgmpUpstream) {}

TMLDSnoopingProxyUpstreamInterfaceForm::TMLDSnoopingProxyUpstreamInterfaceForm(QWidget* owner)
    : TProxyUpstreamInterfaceForm(owner, kMldUpstream) {}

#include "moc_proxyupstreaminterfaceform.cpp"
