#include "forms/multicast/mcastproxygroupform.h"

#include "mib/oid_multicast.h"

int32_t ProxyGroupFamily = 0;

namespace {

namespace IgmpMembers = McastProxyDownstreamVlanMemberPortsTable1;
namespace MldMembers = McastProxyDownstreamVlanMemberPortsTable2;

static_assert(int{IgmpMembers::DestinationAddress} == MldMembers::DestinationAddress &&
              int{IgmpMembers::SourceAddress} == MldMembers::SourceAddress &&
              int{IgmpMembers::DownstreamVlanId} == MldMembers::DownstreamVlanId &&
              int{IgmpMembers::DownstreamVlanMemberPorts} == MldMembers::DownstreamVlanMemberPorts &&
              int{IgmpMembers::Status} == MldMembers::Status);

constexpr int32_t kIgmpFamily = 1;

// The entry's keys only show: the dialog writes nothing.
Field Key(const char* caption, const char* name, int var) {
    return {.Caption = caption, .Name = name, .Var = var, .Rule = "%s", .DisplayOnly = true};
}

} // namespace

TMcastProxyGroupForm::TMcastProxyGroupForm(QWidget* owner)
    : TBasicForm(owner, {.Width = 631, .Height = 402}) {
    const bool igmp = ProxyGroupFamily == kIgmpFamily;
    ProxyGroupRequest =
        AddRequest({.Array = igmp ? &IgmpMembers::Array : &MldMembers::Array,
                    .Kind = static_cast<uint8_t>(igmp ? MVT_UMV : MVT_FMV),
                    .Fields = {Key("Destination Address", "edtDstAddr", IgmpMembers::DestinationAddress),
                               Key("Source Address", "edtSrcAddr", IgmpMembers::SourceAddress),
                               Key("Downstream VLAN ID", "edtVLANID", IgmpMembers::DownstreamVlanId),
                               {"State", "ComboBox1", IgmpMembers::Status, FieldKind::Combo},
                               {.Caption = "Member Ports",
                                .Name = "PortSelector",
                                .Var = IgmpMembers::DownstreamVlanMemberPorts,
                                .Kind = FieldKind::Ports,
                                .Panel = "StackingPortPanel"}},
                    .List = "ListView1",
                    .Counter = "StaticText1",
                    // Refresh answers while a read runs; closing stops the walk and is never refused.
                    .Gate = {.Refusal = "Get data not complete!", .RefusesRefresh = true},
                    .Rows = {.AfterModeChange =
                                 [this](bool editMode) {
                                     if (!editMode) {
                                         ResetEditor();
                                     }
                                 }},
                    .Buttons = {RefreshButton("GetButton"), CloseButton("CloseButton")}});
    BindFields(ProxyGroupRequest);
    ResetEditor();
}

void TMcastProxyGroupForm::ResetEditor() {
    // The kit has emptied every field, the port boxes unticked; the state shows its first item.
    ResetControls(GovernedControls);
}

#include "moc_mcastproxygroupform.cpp"
