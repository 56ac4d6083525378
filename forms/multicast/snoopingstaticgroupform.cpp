#include "forms/multicast/snoopingstaticgroupform.h"

#include "framework/featurechecks.h"
#include "framework/validationlist.h"
#include "mib/oid_multicast.h"
#include "platform/widgettext.h"

#include <QLineEdit>

namespace {

namespace IgmpStaticGroup = SnoopingMemberPortsTable3;
namespace MldStaticGroup = SnoopingMemberPortsTable4;

static_assert(int{IgmpStaticGroup::VlanId} == MldStaticGroup::VlanId &&
              int{IgmpStaticGroup::GroupAddress} == MldStaticGroup::GroupAddress &&
              int{IgmpStaticGroup::MemberPorts} == MldStaticGroup::MemberPorts &&
              int{IgmpStaticGroup::RowStatus} == MldStaticGroup::RowStatus);

bool CheckIPv6Group(std::string_view text, QWidget* parent) {
    return CheckIPv6HexText(text, kIpv6InvalidValueMessage, parent);
}

const StaticGroupFamily kIgmpStaticGroup{
    .Array = &IgmpStaticGroup::Array,
    .Width = 667,
    .Height = 432,
    .List = "LV_IGMPStaticGroupEntry",
    .AddressCaption = "Multicast Group IP Address",
    .AddressRule = "%s{l16}",
    .EmptyAddressMessage = "Multicast Group IP Address need to input.",
    .CheckAddress = [](std::string_view text, QWidget* parent) { return CheckIPv4Text(text, parent); },
    .InvalidAddressMessage = "IP Address in not valid."};

const StaticGroupFamily kMldStaticGroup{.Array = &MldStaticGroup::Array,
                                        .Width = 783,
                                        .Height = 464,
                                        .List = "LV_MLDStaticGroupEntry",
                                        .AddressCaption = "Group IPv6 Address",
                                        .AddressRule = "%s{l32}",
                                        .EmptyAddressMessage = "Group IPv6 Address need to input.",
                                        .CheckAddress = &CheckIPv6Group,
                                        .InvalidAddressMessage = "IPv6 Address in not valid."};

} // namespace

TSnoopingStaticGroupForm::TSnoopingStaticGroupForm(QWidget* owner, const StaticGroupFamily& family)
    : TFeatureForm(owner, {.Width = family.Width, .Height = family.Height}), family_(family) {
    StaticGroupRequest = AddRequest(
        {.Array = family.Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "VlanIDEdit", .Var = IgmpStaticGroup::VlanId, .Rule = "%i{n1x4094l4}"},
                    {family.AddressCaption, "RepalceIPEdit", IgmpStaticGroup::GroupAddress, FieldKind::Edit,
                     family.AddressRule},
                    {.Name = "CBoxStatus",
                     .Var = IgmpStaticGroup::RowStatus,
                     .Kind = FieldKind::Combo,
                     .Hidden = true},
                    {.Name = "MemberSelector",
                     .Var = IgmpStaticGroup::MemberPorts,
                     .Kind = FieldKind::Ports}},
         .List = family.List,
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Rows = {.Status = IgmpStaticGroup::RowStatus},
         .Buttons = {RefreshButton("btnGet"),
                     // The member ports of the selected group with its row status active, so
                     // that a group the switch holds out of service is put back into service.
                     ChangeRowButton("btnSet", {.Change = ChangeWrites::ColumnsAndActive}),
                     CreateRowButton("btnAdd", [this] { AddBtnClick(); }), DeleteRowButton("btnDelete"),
                     CloseButton("btnClose")}});
}

void TSnoopingStaticGroupForm::AddBtnClick() {
    auto* vid = Find<QLineEdit>("VlanIDEdit");
    auto* address = Find<QLineEdit>("RepalceIPEdit");
    const bool valid =
        PassValidation({{[&] { return vid->text().isEmpty(); }, "Multicast VLAN ID need to input.", vid},
                        {[&] { return address->text().isEmpty(); }, family_.EmptyAddressMessage, address},
                        {[&] { return !family_.CheckAddress(FromWidgetText(address->text()), this); },
                         family_.InvalidAddressMessage, address}},
                       this);
    if (!valid) {
        return;
    }
    // The group with its member ports, created at the VLAN and address typed; both families write
    // createAndGo.
    StaticGroupRequest->Write(
        {.Steps = {CreateRowStep(*StaticGroupRequest)}, .ReRead = ReReadAfterWrite::Always});
}

TIGMPSnoopingStaticGroupForm::TIGMPSnoopingStaticGroupForm(QWidget* owner)
    : TSnoopingStaticGroupForm(owner, kIgmpStaticGroup) {}

TMLDSnoopingStaticGroupForm::TMLDSnoopingStaticGroupForm(QWidget* owner)
    : TSnoopingStaticGroupForm(owner, kMldStaticGroup) {}

#include "moc_snoopingstaticgroupform.cpp"
