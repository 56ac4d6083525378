#include "forms/multicast/snoopingreadforms.h"

#include "mib/oid_multicast.h"

namespace {

namespace Learned = SnoopingRouterPortsTable1;
namespace LearnedMld = SnoopingRouterPortsTable2;
namespace Forwarding = SnoopingMemberPortsTable1;
namespace ForwardingMld = SnoopingMemberPortsTable2;
namespace Group = SnoopingIncludeMemberPortsTable1;
namespace GroupMld = SnoopingIncludeMemberPortsTable2;

static_assert(int{Learned::GroupAddress} == LearnedMld::GroupAddress &&
              int{Learned::RouterPorts} == LearnedMld::RouterPorts &&
              int{Learned::UpTime} == LearnedMld::UpTime &&
              int{Learned::ExpiryTime} == LearnedMld::ExpiryTime &&
              int{Learned::ClearGroup} == LearnedMld::ClearGroup);
static_assert(int{Forwarding::SourceAddress} == ForwardingMld::ForwardSourceAddress &&
              int{Forwarding::GroupAddress} == ForwardingMld::GroupAddress &&
              int{Forwarding::MemberPorts} == ForwardingMld::MemberPorts);
static_assert(int{Group::SourceAddress} == GroupMld::SourceAddress &&
              int{Group::GroupAddress} == GroupMld::GroupAddress &&
              int{Group::IncludeMemberPorts} == GroupMld::IncludeMemberPorts &&
              int{Group::ExcludeMemberPorts} == GroupMld::ExcludeMemberPorts &&
              int{Group::RouterPorts} == GroupMld::RouterPorts && int{Group::UpTime} == GroupMld::UpTime &&
              int{Group::ExpiryTime} == GroupMld::ExpiryTime);

// A field that only shows its variable.
Field Shown(const char* caption, const char* name, int var, FieldKind kind = FieldKind::Edit,
            const char* rule = nullptr) {
    return {.Caption = caption, .Name = name, .Var = var, .Kind = kind, .Rule = rule, .DisplayOnly = true};
}

const SnoopingTableFamily kIgmpLearned{.Array = &Learned::Array, .Width = 650, .Height = 439};
const SnoopingTableFamily kMldLearned{.Array = &LearnedMld::Array, .Width = 674, .Height = 451};
const SnoopingTableFamily kIgmpForwarding{.Array = &Forwarding::Array, .Width = 639, .Height = 438};
const SnoopingTableFamily kMldForwarding{.Array = &ForwardingMld::Array, .Width = 621, .Height = 411};
const SnoopingTableFamily kIgmpGroup{.Array = &Group::Array, .Width = 644, .Height = 373};
const SnoopingTableFamily kMldGroup{.Array = &GroupMld::Array, .Width = 752, .Height = 446};

} // namespace

// The group address edit takes the 32 digits of an IPv6 address as well: an edit limited to 16
// characters would cut an MLD group short.
TSnoopingLearnedGroupForm::TSnoopingLearnedGroupForm(QWidget* owner, const SnoopingTableFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height}) {
    LearnedGroupRequest = AddRequest(
        {.Array = family.Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "stVID", .Var = Learned::VlanId, .Kind = FieldKind::Text},
                    Shown("Group IP Address", "edtIPAddress", Learned::GroupAddress, FieldKind::Edit,
                          "%s{l32}"),
                    Shown("Up Time", "edtUptime", Learned::UpTime, FieldKind::Edit, "%i"),
                    Shown("Expiry Time", "edtExpiryTime", Learned::ExpiryTime, FieldKind::Edit, "%i"),
                    {.Name = "CBoxClear", .Var = Learned::ClearGroup, .Kind = FieldKind::Combo},
                    Shown("Router Ports", "RouterPortSelector", Learned::RouterPorts, FieldKind::Ports)},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Buttons = {RefreshButton("btnGet"),
                     // Clear Group of the selected group as chosen; the list keeps the group until Refresh.
                     {.Name = "btnSet",
                      .Caption = "Set",
                      .Run = [this] { LearnedGroupRequest->Write(OneSet(ReReadAfterWrite::Never)); },
                      .Mode = ButtonMode::RowMode},
                     CloseButton("btnClose")}});
}

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(QWidget* owner)
    : TSnoopingLearnedGroupForm(owner, kIgmpLearned) {}

TMLDSnoopingDataDrivenLearingGroupForm::TMLDSnoopingDataDrivenLearingGroupForm(QWidget* owner)
    : TSnoopingLearnedGroupForm(owner, kMldLearned) {}

TSnoopingForwardingForm::TSnoopingForwardingForm(QWidget* owner, const SnoopingTableFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height}) {
    ForwardingRequest = AddRequest(
        {.Array = family.Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "stVID", .Var = Forwarding::VlanId, .Kind = FieldKind::Text},
                    Shown("Source IP Address", "edtIPAddress", Forwarding::SourceAddress, FieldKind::Edit,
                          "%s{l32}"),
                    Shown("Group IP Address", "edtMAC", Forwarding::GroupAddress, FieldKind::Edit, "%s{l32}"),
                    Shown("Member Ports", "MemberSelector", Forwarding::MemberPorts, FieldKind::Ports)},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Buttons = {RefreshButton("btnGet"), CloseButton("btnClose")}});
}

TIGMPSnoopingForwardingForm::TIGMPSnoopingForwardingForm(QWidget* owner)
    : TSnoopingForwardingForm(owner, kIgmpForwarding) {}

TMLDSnoopingForwardingTableForm::TMLDSnoopingForwardingTableForm(QWidget* owner)
    : TSnoopingForwardingForm(owner, kMldForwarding) {}

// A Refresh while a read runs is not repeated.
TSnoopingGroupForm::TSnoopingGroupForm(QWidget* owner, const SnoopingTableFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height}) {
    GroupRequest = AddRequest(
        {.Array = family.Array,
         .Kind = MVT_FMV,
         .Fields = {{"Source IP Address", "stSourceIP", Group::SourceAddress, FieldKind::Text},
                    {"Group IP Address", "stGroupIP", Group::GroupAddress, FieldKind::Text},
                    Shown("Up Time", "edtUptime", Group::UpTime, FieldKind::Edit, "%i"),
                    Shown("Expiry Time", "edtpExpiryTime", Group::ExpiryTime, FieldKind::Edit, "%i"),
                    Shown("Include Member Ports", "IncludeSelector", Group::IncludeMemberPorts,
                          FieldKind::Ports),
                    Shown("Exclude Member Ports", "ExcludeSelector", Group::ExcludeMemberPorts,
                          FieldKind::Ports),
                    Shown("Router Ports", "RouterPortSelector", Group::RouterPorts, FieldKind::Ports)},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete"},
         .Buttons = {RefreshButton("btnGet"), CloseButton("btnClose")}});
}

TIGMPSnoopingGroupForm::TIGMPSnoopingGroupForm(QWidget* owner) : TSnoopingGroupForm(owner, kIgmpGroup) {}

TMLDSnoopingGroupForm::TMLDSnoopingGroupForm(QWidget* owner) : TSnoopingGroupForm(owner, kMldGroup) {}

#include "moc_snoopingreadforms.cpp"
