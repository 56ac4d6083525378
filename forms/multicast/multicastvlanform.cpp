#include "forms/multicast/multicastvlanform.h"

#include "forms/multicast/portsfollowwithset.h"
#include "framework/featurechecks.h"
#include "framework/stackingportuitform.h"
#include "framework/validationlist.h"
#include "mib/oid_multicast.h"
#include "mib/optionvalues.h"
#include "platform/widgettext.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

namespace Igmp = McastVlanNameTable;
namespace Mld = McastVlanVlanNameTable;

static_assert(int{Igmp::Id} == Mld::VlanId && int{Igmp::Name} == Mld::VlanName &&
              int{Igmp::SourcePorts} == Mld::SourcePort && int{Igmp::MemberPorts} == Mld::MemberPort &&
              int{Igmp::TagMemberPorts} == Mld::TagMemberPort &&
              int{Igmp::UntagSourcePorts} == Mld::UntagSourcePort && int{Igmp::State} == Mld::State &&
              int{Igmp::ReplaceSourceAddressType} == Mld::ReplaceSourceAddressType &&
              int{Igmp::ReplaceSourceAddress} == Mld::ReplaceSourceAddress &&
              int{Igmp::RemapPriority} == Mld::RemapPriority &&
              int{Igmp::ReplacePriority} == Mld::ReplacePriority &&
              int{Igmp::ProfileIdList} == Mld::ProfileIdList && int{Igmp::RowStatus} == Mld::RowStatus);

const MulticastVlanFamily kIgmp{.Array = &Igmp::Array,
                                .Width = 736,
                                .Height = 567,
                                .TaggedTab = "Tagged Member Ports",
                                .AddressType = 1,
                                .ChecksIPv4Address = true,
                                .AddressFollowsTypeInAddMode = false};
const MulticastVlanFamily kMld{.Array = &Mld::Array,
                               .Width = 734,
                               .Height = 519,
                               .TaggedTab = "Tag Member Ports",
                               .AddressType = 2,
                               .ChecksIPv4Address = false,
                               .AddressFollowsTypeInAddMode = true};

// The selectors of the four port lists, in variable order.
constexpr const char* kSelectors[] = {"SourceSelector", "MemberSelector", "TaggedSelector",
                                      "UntaggedSourceSelector"};

} // namespace

TMulticastVlanForm::TMulticastVlanForm(QWidget* owner, const MulticastVlanFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height, .EditorColumns = 2}),
      family_(family) {
    MulticastVlanRequest = AddRequest(
        {.Array = family.Array,
         .Kind = MVT_UMV,
         .Fields = {{"VLAN ID (2-4094)", "VlanIDEdit", Igmp::Id, FieldKind::Edit, "%i{n2x4094l4}"},
                    {"VLAN Name", "VlanNameEdit", Igmp::Name, FieldKind::Edit, "%s{l32}"},
                    {"VLAN State", "CBoxState", Igmp::State, FieldKind::Combo},
                    {.Name = "RemapPriorityEdit", .Var = Igmp::RemapPriority, .Rule = "%i{n-1x7l2}"},
                    {.Name = "CBoxType", .Var = Igmp::ReplaceSourceAddressType, .Kind = FieldKind::Combo},
                    {.Name = "CBoxRaplacePriority", .Var = Igmp::ReplacePriority, .Kind = FieldKind::Combo},
                    {"Replace Source IP", "RepalceIPEdit", Igmp::ReplaceSourceAddress, FieldKind::Edit, "%s"},
                    {.Name = "ProfileIDListEdit", .Var = Igmp::ProfileIdList, .Rule = "%s"},
                    {.Name = "CBoxStatus", .Var = Igmp::RowStatus, .Kind = FieldKind::Combo, .Hidden = true},
                    {"Source Ports", kSelectors[0], Igmp::SourcePorts, FieldKind::Ports},
                    {"Member Ports", kSelectors[1], Igmp::MemberPorts, FieldKind::Ports},
                    {family.TaggedTab, kSelectors[2], Igmp::TagMemberPorts, FieldKind::Ports},
                    {"Untagged Source Ports", kSelectors[3], Igmp::UntagSourcePorts, FieldKind::Ports}},
         .List = "LV_IGMPMulticastVlanEntry",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Rows = {.Status = Igmp::RowStatus,
                  .AfterModeChange = [this](bool editMode) { FollowMode(editMode); }},
         .Buttons = {RefreshButton("btnGet"), ChangeRowButton("btnSet", [this] { SetBtnClick(); }),
                     CreateRowButton("btnAdd", [this] { AddBtnClick(); }), DeleteRowButton("btnDelete"),
                     CloseButton("btnClose")}});
    connect(Find<QComboBox>("CBoxType"), &QComboBox::currentIndexChanged, this, [this] { FollowType(); });
    FollowMode(false);
}

// Add mode: state, type and profile list are set once the multicast VLAN exists; the boxes show what Add
// mode stands for. Edit mode: every column of the row can be changed.
void TMulticastVlanForm::FollowMode(bool editMode) {
    FeatureRequest& request = *MulticastVlanRequest;
    editMode_ = editMode;
    if (!editMode) {
        request.SelectOption(Igmp::State, EnabledDisabled::Enabled);
        request.SelectOption(Igmp::ReplaceSourceAddressType, family_.AddressType);
        request.SelectOption(Igmp::ReplacePriority, EnabledDisabled::Disabled);
    }
    for (int var : {int{Igmp::State}, int{Igmp::ReplaceSourceAddressType}, int{Igmp::ProfileIdList}}) {
        request.Control(var)->setEnabled(editMode);
    }
    FollowType();
}

void TMulticastVlanForm::FollowType() {
    auto* address = Find<QLineEdit>("RepalceIPEdit");
    auto* type = Find<QComboBox>("CBoxType");
    const bool known = type->currentIndex() >= 0 && !MulticastVlanRequest->ShowsOption(
                                                        Igmp::ReplaceSourceAddressType, UnknownIpv4::Unknown);
    address->setEnabled((editMode_ || family_.AddressFollowsTypeInAddMode) && known);
}

bool TMulticastVlanForm::ReplaceAddressPasses() {
    auto* address = Find<QLineEdit>("RepalceIPEdit");
    return PassValidation({{[&] { return !CheckIPv4Text(FromWidgetText(address->text()), this); },
                            "IP Address in not valid.", address}},
                          this);
}

void TMulticastVlanForm::SetBtnClick() {
    FeatureRequest& request = *MulticastVlanRequest;
    // The name, the replace address and the remap priority are written only when given; the profile ID
    // list always, also empty; the type as the user chose it; the row status active, so that a multicast
    // VLAN the switch holds out of service is put back into service.
    std::vector<int> leaveOut;
    if (request.ControlText(Igmp::Name).isEmpty()) {
        leaveOut.push_back(Igmp::Name);
    }
    if (request.ControlText(Igmp::ReplaceSourceAddress).isEmpty()) {
        leaveOut.push_back(Igmp::ReplaceSourceAddress);
    } else if (family_.ChecksIPv4Address && !ReplaceAddressPasses()) {
        return;
    }
    if (request.ControlText(Igmp::RemapPriority).isEmpty()) {
        leaveOut.push_back(Igmp::RemapPriority);
    }
    request.Write({.Steps = {ChangeRowStep(request, leaveOut, ChangeWrites::ColumnsAndActive)},
                   .ReRead = ReReadAfterWrite::Always});
}

void TMulticastVlanForm::AddBtnClick() {
    FeatureRequest& request = *MulticastVlanRequest;
    auto* vid = Find<QLineEdit>("VlanIDEdit");
    if (!PassValidation({{[&] { return vid->text().isEmpty(); }, "Multicast VLAN ID need to input.", vid}},
                        this)) {
        return;
    }
    // A new multicast VLAN is created with its row status and remap priority, and its name, replace
    // address and profile ID list when given; its ports, state, type and replace priority follow by Set.
    std::vector<int> leaveOut{Igmp::State,          Igmp::ReplaceSourceAddressType, Igmp::SourcePorts,
                              Igmp::MemberPorts,    Igmp::TagMemberPorts,           Igmp::UntagSourcePorts,
                              Igmp::ReplacePriority};
    if (request.ControlText(Igmp::Name).isEmpty()) {
        leaveOut.push_back(Igmp::Name);
    }
    if (request.ControlText(Igmp::ReplaceSourceAddress).isEmpty()) {
        leaveOut.push_back(Igmp::ReplaceSourceAddress);
    } else if (family_.ChecksIPv4Address &&
               request.ShowsOption(Igmp::ReplaceSourceAddressType, family_.AddressType) &&
               !ReplaceAddressPasses()) {
        return;
    }
    if (request.ControlText(Igmp::ProfileIdList).isEmpty()) {
        leaveOut.push_back(Igmp::ProfileIdList);
    }
    bool portsTicked = false;
    for (const char* name : kSelectors) {
        portsTicked = portsTicked || Find<TStackingPortUitForm>(name)->CountChecked() > 0;
    }
    if (portsTicked) {
        SayPortsFollowWithSet(QStringLiteral("multicast VLAN"), this);
    }
    auto* remap = Find<QLineEdit>("RemapPriorityEdit");
    if (remap->text().isEmpty()) {
        remap->setText(QStringLiteral("-1"));
    }
    request.Write({.Steps = {CreateRowStep(request, leaveOut)}, .ReRead = ReReadAfterWrite::Always});
}

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(QWidget* owner) : TMulticastVlanForm(owner, kIgmp) {}

TmldMulticastVlanForm::TmldMulticastVlanForm(QWidget* owner) : TMulticastVlanForm(owner, kMld) {}
