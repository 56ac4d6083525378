#include "forms/acl/ipv6profileform.h"

#include "forms/acl/aclfields.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

#include <QComboBox>
#include <QLineEdit>

namespace Profile = AclMaskClassTable;

TIPv6ProfileForm::TIPv6ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Name = "IPv6ProfileForm", .Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields =
               {{"Profile ID (1-1024)", "edtMaskID", Profile::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Profile Name", "edtProfileName", Profile::ProfileName, FieldKind::Edit, "%s{l32}"},
                {"Class", "cbxMaskClass", Profile::MaskClass, FieldKind::Combo},
                {"Flow label", "cbxMaskFlowlabel", Profile::FlowLabel, FieldKind::Combo},
                {"Address Mask State", "cbxMaskState", Profile::IpAddressMaskState, FieldKind::Combo},
                {"Source IPV6 Mask", "edtSrcMask", Profile::SourceIPv6Mask, FieldKind::Edit, "%s{l32}"},
                {"Destination IPV6 Mask", "edtDstMask", Profile::DestinationIPv6Mask, FieldKind::Edit,
                 "%s{l32}"},
                {"Protocol Type", "ProtoTypeCombo", Profile::UseProtocolType, FieldKind::Combo},
                {"TCP Option", "TCPOptionCombo", Profile::TcpOption, FieldKind::Combo},
                {"UDP Option", "UDPOptionCombo", Profile::UdpOption, FieldKind::Combo},
                {"Source Port Mask", "SourcePortEdit", Profile::SourcePortMask, FieldKind::Edit, "%s{l4f}"},
                {"Desination Port Mask", "DstPortEdit", Profile::DestinationPortMask, FieldKind::Edit,
                 "%s{l4f}"},
                {"Row Status", "cbbRowStatus", Profile::RowStatus, FieldKind::Combo},
                {"Owner", "cbbOwner", Profile::Owner, FieldKind::Combo},
                {"Unused Rule Entries", "edtEntries", Profile::UnusedRuleEntries, FieldKind::Edit, "%i"}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .Counter = "Static",
           .RefreshButton = "GetButton",
           .AddButton = "AddButton",
           .DeleteButton = "DeleteButton",
           .DuplicateIdMessage = "There is already a record with the same IPv6 Mask ID. Please modify it.",
           .DuplicateNameMessage =
               "There is already a record with the same IPv6 Mask Name. Please modify it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .ReadOnlyVars = {Profile::UnusedRuleEntries, Profile::Owner},
           .Defaults = {{Profile::MaskClass, kAclDisabled},
                        {Profile::FlowLabel, kAclDisabled},
                        {Profile::IpAddressMaskState, kMaskStateOther},
                        {Profile::UseProtocolType, kProtocolNone},
                        {Profile::TcpOption, kMaskStateOther},
                        {Profile::UdpOption, kMaskStateOther},
                        {Profile::Owner, kOwnerAcl}}}) {
    HideField(Profile::RowStatus);
    auto* id = Find<QLineEdit>("edtMaskID");
    auto* name = Find<QLineEdit>("edtProfileName");
    Validation = {
        {.Fails = [=] { return id->text().isEmpty(); }, .Message = "IPv6 Mask ID must be set.", .Focus = id},
        {.Fails = [=] { return name->text().isEmpty(); },
         .Message = "IPv6 Mask Name must be set.",
         .Focus = name},
    };
    auto* state = Find<QComboBox>("cbxMaskState");
    auto* src = Find<QLineEdit>("edtSrcMask");
    auto* dst = Find<QLineEdit>("edtDstMask");
    using A = FieldAction;
    SetFieldRules({{state, {"dst-ipv6-addr"}, {{A::Disable, {src}}, {A::Enable, {dst}}}},
                   {state, {"src-ipv6-addr"}, {{A::Enable, {src}}, {A::Disable, {dst}}}},
                   {state, {"dst-src-ipv6-addr"}, {{A::Enable, {src, dst}}}},
                   {state, {}, {{A::Disable, {src, dst}}}}},
                  {state});
    AfterFieldRules = [this] { UpdatePortMaskControls(); };
    for (const char* combo : {"ProtoTypeCombo", "TCPOptionCombo", "UDPOptionCombo"}) {
        connect(Find<QComboBox>(combo), &QComboBox::currentIndexChanged, this,
                [this] { UpdatePortMaskControls(); });
    }
    UpdatePortMaskControls();
}

void TIPv6ProfileForm::UpdatePortMaskControls() {
    auto* protocol = Find<QComboBox>("ProtoTypeCombo");
    auto* tcp = Find<QComboBox>("TCPOptionCombo");
    auto* udp = Find<QComboBox>("UDPOptionCombo");
    auto* srcMask = Find<QLineEdit>("SourcePortEdit");
    auto* dstMask = Find<QLineEdit>("DstPortEdit");
    auto enable = [](QWidget* control, bool on) { on ? EnableControl(control) : DisableControl(control); };
    const QString chosen = protocol->currentText();
    const QComboBox* option = chosen == QLatin1String("tcp")   ? tcp
                              : chosen == QLatin1String("udp") ? udp
                                                               : nullptr;
    enable(tcp, option == tcp);
    enable(udp, option == udp);
    const QString masks = option != nullptr ? option->currentText() : QString();
    enable(dstMask, masks == QLatin1String("dst-addr") || masks == QLatin1String("dst-src-addr"));
    enable(srcMask, masks == QLatin1String("src-addr") || masks == QLatin1String("dst-src-addr"));
}
