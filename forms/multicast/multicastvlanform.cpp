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

namespace IgmpVlan = McastVlanNameTable;
namespace MldVlan = McastVlanVlanNameTable;

static_assert(int{IgmpVlan::Id} == MldVlan::VlanId && int{IgmpVlan::Name} == MldVlan::VlanName &&
              int{IgmpVlan::SourcePorts} == MldVlan::SourcePort &&
              int{IgmpVlan::MemberPorts} == MldVlan::MemberPort &&
              int{IgmpVlan::TagMemberPorts} == MldVlan::TagMemberPort &&
              int{IgmpVlan::UntagSourcePorts} == MldVlan::UntagSourcePort &&
              int{IgmpVlan::State} == MldVlan::State &&
              int{IgmpVlan::ReplaceSourceAddressType} == MldVlan::ReplaceSourceAddressType &&
              int{IgmpVlan::ReplaceSourceAddress} == MldVlan::ReplaceSourceAddress &&
              int{IgmpVlan::RemapPriority} == MldVlan::RemapPriority &&
              int{IgmpVlan::ReplacePriority} == MldVlan::ReplacePriority &&
              int{IgmpVlan::ProfileIdList} == MldVlan::ProfileIdList &&
              int{IgmpVlan::RowStatus} == MldVlan::RowStatus);

const MulticastVlanFamily kIgmpVlan{.Array = &IgmpVlan::Array,
                                    .Width = 736,
                                    .Height = 567,
                                    .TaggedTab = "Tagged Member Ports",
                                    .AddressType = 1,
                                    .ChecksIPv4Address = true,
                                    .AddressFollowsTypeInAddMode = false};
const MulticastVlanFamily kMldVlan{.Array = &MldVlan::Array,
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
         .Fields =
             {{"VLAN ID (2-4094)", "VlanIDEdit", IgmpVlan::Id, FieldKind::Edit, "%i{n2x4094l4}"},
              {"VLAN Name", "VlanNameEdit", IgmpVlan::Name, FieldKind::Edit, "%s{l32}"},
              {"VLAN State", "CBoxState", IgmpVlan::State, FieldKind::Combo},
              {.Name = "RemapPriorityEdit", .Var = IgmpVlan::RemapPriority, .Rule = "%i{n-1x7l2}"},
              {.Name = "CBoxType", .Var = IgmpVlan::ReplaceSourceAddressType, .Kind = FieldKind::Combo},
              {.Name = "CBoxRaplacePriority", .Var = IgmpVlan::ReplacePriority, .Kind = FieldKind::Combo},
              {"Replace Source IP", "RepalceIPEdit", IgmpVlan::ReplaceSourceAddress, FieldKind::Edit, "%s"},
              {.Name = "ProfileIDListEdit", .Var = IgmpVlan::ProfileIdList, .Rule = "%s"},
              {.Name = "CBoxStatus", .Var = IgmpVlan::RowStatus, .Kind = FieldKind::Combo, .Hidden = true},
              {"Source Ports", kSelectors[0], IgmpVlan::SourcePorts, FieldKind::Ports},
              {"Member Ports", kSelectors[1], IgmpVlan::MemberPorts, FieldKind::Ports},
              {family.TaggedTab, kSelectors[2], IgmpVlan::TagMemberPorts, FieldKind::Ports},
              {"Untagged Source Ports", kSelectors[3], IgmpVlan::UntagSourcePorts, FieldKind::Ports}},
         .List = "LV_IGMPMulticastVlanEntry",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Rows = {.Status = IgmpVlan::RowStatus,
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
        request.SelectOption(IgmpVlan::State, EnabledDisabled::Enabled);
        request.SelectOption(IgmpVlan::ReplaceSourceAddressType, family_.AddressType);
        request.SelectOption(IgmpVlan::ReplacePriority, EnabledDisabled::Disabled);
    }
    for (int var :
         {int{IgmpVlan::State}, int{IgmpVlan::ReplaceSourceAddressType}, int{IgmpVlan::ProfileIdList}}) {
        request.Control(var)->setEnabled(editMode);
    }
    FollowType();
}

void TMulticastVlanForm::FollowType() {
    auto* address = Find<QLineEdit>("RepalceIPEdit");
    auto* type = Find<QComboBox>("CBoxType");
    const bool known =
        type->currentIndex() >= 0 &&
        !MulticastVlanRequest->ShowsOption(IgmpVlan::ReplaceSourceAddressType, UnknownIpv4::Unknown);
    address->setEnabled((editMode_ || family_.AddressFollowsTypeInAddMode) && known);
}

bool TMulticastVlanForm::ReplaceAddressPasses() {
    auto* address = Find<QLineEdit>("RepalceIPEdit");
    // A character the edit does not show is named as such before the address's form is judged.
    if (!MulticastVlanRequest->CheckWrittenEdit(address, IgmpVlan::ReplaceSourceAddress, false)) {
        return false;
    }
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
    if (request.ControlText(IgmpVlan::Name).isEmpty()) {
        leaveOut.push_back(IgmpVlan::Name);
    }
    if (request.ControlText(IgmpVlan::ReplaceSourceAddress).isEmpty()) {
        leaveOut.push_back(IgmpVlan::ReplaceSourceAddress);
    } else if (family_.ChecksIPv4Address && !ReplaceAddressPasses()) {
        return;
    }
    if (request.ControlText(IgmpVlan::RemapPriority).isEmpty()) {
        leaveOut.push_back(IgmpVlan::RemapPriority);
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
    std::vector<int> leaveOut{IgmpVlan::State,          IgmpVlan::ReplaceSourceAddressType,
                              IgmpVlan::SourcePorts,    IgmpVlan::MemberPorts,
                              IgmpVlan::TagMemberPorts, IgmpVlan::UntagSourcePorts,
                              IgmpVlan::ReplacePriority};
    if (request.ControlText(IgmpVlan::Name).isEmpty()) {
        leaveOut.push_back(IgmpVlan::Name);
    }
    if (request.ControlText(IgmpVlan::ReplaceSourceAddress).isEmpty()) {
        leaveOut.push_back(IgmpVlan::ReplaceSourceAddress);
    } else if (family_.ChecksIPv4Address &&
               request.ShowsOption(IgmpVlan::ReplaceSourceAddressType, family_.AddressType) &&
               !ReplaceAddressPasses()) {
        return;
    }
    if (request.ControlText(IgmpVlan::ProfileIdList).isEmpty()) {
        leaveOut.push_back(IgmpVlan::ProfileIdList);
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

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(QWidget* owner) : TMulticastVlanForm(owner, kIgmpVlan) {}

TmldMulticastVlanForm::TmldMulticastVlanForm(QWidget* owner) : TMulticastVlanForm(owner, kMldVlan) {}

#include "moc_multicastvlanform.cpp"
