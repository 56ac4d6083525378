#include "forms/aclqos/pktcontentruleform.h"

#include "forms/aclqos/pktcntoffsetform.h"
#include "framework/aclpermitgroup.h"
#include "framework/aclrulechecks.h"
#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"
#include "platform/reportlistview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace Rule = AclSourceMacEnablePriorityTable;

namespace {

const PermitGroupVars kPermitGroup{.Permit = Rule::Permit,
                                   .EnablePriority = Rule::EnablePriority,
                                   .Priority = Rule::Priority,
                                   .ReplacePriority = Rule::ReplacePriority,
                                   .EnableReplaceDscp = Rule::EnableReplaceDscp,
                                   .ReplaceDscp = Rule::DscpValue,
                                   .EnableReplaceTos = Rule::EnableReplaceTosPrecedence,
                                   .ReplaceTosValue = Rule::TosValue};

constexpr const char* kOuterTagRange = "Outer Tag Mask range from 0 - FFF.";

} // namespace

TPktContentOption3RuleForm::TPktContentOption3RuleForm(QWidget* owner)
    : TAclRuleDialog(
          owner,
          {.Form = {.Width = 860, .Height = 780},
           .Array = &Rule::Array,
           .Fields = WithPermitGroup(
               {{"Profile ID (1-1024)", "edtProfile", Rule::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Access ID (0-1024) 0 = auto_assign", "edtAccess", Rule::AccessId, FieldKind::Edit,
                 "%i{n0x1024l4}"}},
               kPermitGroup,
               {{"Source MAC", "edtSrcMAC", Rule::SourceMac, FieldKind::Edit, "%h{l12}", "chkSrcMac"},
                {"Source MAC Mask ", "edtSrcMACMask", Rule::MaskOfSourceMac, FieldKind::Edit, "%h{l12}",
                 "chkSrcMACMask"},
                {"Destination MAC", "edtDstMAC", Rule::DestinationMac, FieldKind::Edit, "%h{l12}",
                 "chkDstMAC"},
                {"Destination MAC Mask", "edtDstMACMask", Rule::MaskOfDestinationMac, FieldKind::Edit,
                 "%h{l12}", "chkDstMACMask"},
                {"Outer Tag (0-FFF)", "edtOuterTag", Rule::OuterTag, FieldKind::Edit, "%h{l8}",
                 "chkOuterTag"},
                {"Outer Tag Mask (0-FFF)", "edtOuterTagMask", Rule::MaskOfOuterTag, FieldKind::Edit, "%h{l8}",
                 "chkOuterTagMask"},
                {"VLAN-based VID", "VLANBasedVIDEdit", Rule::VlanId, FieldKind::Edit, "%i{n1x4094l4}",
                 "VLANBaseChkBox"},
                {"Owner", "OwnerComboBox", Rule::Owner, FieldKind::Combo},
                {"Row Status", "RowComboBox", Rule::RowStatus, FieldKind::Combo, nullptr, "cbxRow"}}),
           .StatusVar = Rule::RowStatus,
           .PortsVar = Rule::Port,
           .VlanBasedVar = Rule::VlanId,
           .Permit = kPermitGroup,
           .CheckAllButton = "CheckButton",
           .ClearChecksButton = "UncheckButton",
           .DuplicateMessage =
               "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
           .PermitMessage = "Permit option must be checked.",
           .Defaults = {{Rule::Owner, AclOwner::Acl}},
           .ReadOnlyVars = {Rule::Owner}}) {
    Find<QPushButton>("StopButton")->hide();
    OffsetButton = new QPushButton(QStringLiteral("Config UDB"), this);
    OffsetButton->setObjectName(QStringLiteral("btnOffset"));
    FormRows()->addRow(OffsetButton);
    OnClick(OffsetButton, [this] { OffsetClick(); });

    auto longerThanThree = [](QCheckBox* ticked, QLineEdit* control) {
        return ValidationRule{
            .Fails = [ticked, control] { return ticked->isChecked() && control->text().size() > 3; },
            .Message = kOuterTagRange,
            .Focus = control};
    };
    std::vector<ValidationRule> checks{{.Fails = [e = Edit("edtProfile")] { return e->text().isEmpty(); },
                                        .Message = "IP Rule ID must be set.",
                                        .Focus = Edit("edtProfile")},
                                       {.Fails = [e = Edit("edtAccess")] { return e->text().isEmpty(); },
                                        .Message = "IP Rule Access ID must be set.",
                                        .Focus = Edit("edtAccess")}};
    for (ValidationRule& rule : TickedButEmpty({{Box("chkDstMAC"), Edit("edtDstMAC")},
                                                {Box("chkSrcMac"), Edit("edtSrcMAC")},
                                                {Box("chkOuterTag"), Edit("edtOuterTag")},
                                                {Box("chkDstMACMask"), Edit("edtDstMACMask")},
                                                {Box("chkSrcMACMask"), Edit("edtSrcMACMask")},
                                                {Box("chkOuterTagMask"), Edit("edtOuterTagMask")}},
                                               "Check field is empty!")) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(longerThanThree(Box("chkOuterTag"), Edit("edtOuterTag")));
    checks.push_back(longerThanThree(Box("chkOuterTagMask"), Edit("edtOuterTagMask")));
    for (ValidationRule& rule :
         TickedButEmpty({{Box("cbxEnablePriority"), Combo("EnablePriorityComboBox")},
                         {Box("cbxPriority"), Edit("PriorityEdit")},
                         {Box("cbxReplacePriority"), Combo("ReplacePriorityComboBox")},
                         {Box("cbxPermit"), Combo("PermitComboBox")},
                         {Box("cbxRow"), Combo("RowComboBox")},
                         {Box("cbxEnableReplaceDSCP"), Combo("EnableReplaceDSCPComboBox")},
                         {Box("cbxEnableDSCPValue"), Edit("DSCPEdit")}},
                        "Some checked field is empty")) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(BothTicked(Box("cbxEnableReplaceDSCP"), Box("cbxRepTosState"),
                                "Only Can Set Replace DSCP or Replace Tos Each Time!"));
    checks.push_back(
        TickedButEmpty(Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit"), "Some check field is empty"));
    checks.push_back(
        {.Fails = [this, b = Box("VLANBaseChkBox")] { return !b->isChecked() && !CheckPortSelected(); }});
    Validation = std::move(checks);

    const PermitGroup permit = FindPermitGroup(*this);
    AfterFieldRules = [this] {
        if (OffsetButton != nullptr) {
            OffsetButton->setEnabled(RuleRequest->Editor() != nullptr && RuleRequest->Editor()->InEditMode());
        }
    };
    SetFieldRules(PermitGroupRules(permit), PermitGroupSources(permit));
}

void TPktContentOption3RuleForm::OffsetClick() {
    const ReportListView* list = RuleRequest->ListView;
    if (list->SelectedRow() < 0) {
        return;
    }
    const QString profile = list->ItemText(list->SelectedRow(), Rule::ProfileId);
    const QString access = list->ItemText(list->SelectedRow(), Rule::AccessId);
    OpenDependentDialog<TPktCntOption3OffsetRuleForm>(
        this, QStringLiteral("User Define Byte Settings (Profile : %1, Access : %2)").arg(profile, access),
        [&](TPktCntOption3OffsetRuleForm& offsets) { offsets.SetRuleIds(profile, access); });
}

#include "moc_pktcontentruleform.cpp"
