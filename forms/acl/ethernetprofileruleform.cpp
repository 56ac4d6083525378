#include "forms/acl/ethernetprofileruleform.h"

#include "framework/aclpermitgroup.h"
#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
#include "framework/basicformchecks.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace MacRule = AclRuleVlanIdTable;

namespace {

const PermitGroupVars kMacPermitGroup{.Permit = MacRule::PermitRule,
                                      .EnablePriority = MacRule::EnablePriority,
                                      .Priority = MacRule::Priority,
                                      .ReplacePriority = MacRule::ReplacePriority,
                                      .EnableReplaceDscp = MacRule::EnableReplaceDscp,
                                      .ReplaceDscp = MacRule::ReplaceDscp,
                                      .EnableReplaceTos = MacRule::EnableReplaceTos,
                                      .ReplaceTosValue = MacRule::ReplaceTosValue};
const PermitGroupNames kMacPermitNames{.TosRule = "%i{n0x7}"};

constexpr const char* kMacRuleEmpty = "Some check field is empty!";

} // namespace

TEthernetProfileRuleForm::TEthernetProfileRuleForm(QWidget* owner)
    : TAclRuleDialog(
          owner,
          {.Form = {.Width = 860, .Height = 760},
           .Array = &MacRule::Array,
           .Fields = WithPermitGroup(
               {{"Profile ID (1-1024)", "MaskIDEdit", MacRule::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Access ID (0-1024) 0 = auto_assign", "AccessEdit", MacRule::AccessId, FieldKind::Edit,
                 "%i{n0x1024l4}"}},
               kMacPermitGroup,
               {{"VLAN", "RuleVLANcbx", -1, FieldKind::Check},
                {"VLAN ID", "RuleVIDEdit", MacRule::RuleVlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
                {"VLAN Name", "RuleVLANNameEdit", MacRule::Vlan, FieldKind::Edit, "%s{l32}", "cbxVlanName"},
                {"VLAN Mask(0-FFF)", "VLANMaskEdit", MacRule::MaskVlan, FieldKind::Edit, "%h{l4}",
                 "cbxVLANMask"},
                {"Source MAC Address", "SourceMACEdit", MacRule::SourceMacAddress, FieldKind::Edit, "%h{l12}",
                 "cbxSource"},
                {"Source MAC Address Mask  ", "MaskSourceEdit", MacRule::MaskSourceMacAddress,
                 FieldKind::Edit, "%h{l12}", "cbxMaskSource"},
                {"Destination MAC Address", "DestMACEdit", MacRule::DestinationMacAddress, FieldKind::Edit,
                 "%h{l12}", "cbxDestination"},
                {"Destination MAC Address Mask  ", "MaskDestinationEdit", MacRule::MaskDestinationMacAddress,
                 FieldKind::Edit, "%h{l12}", "cbxMaskDestination"},
                {"Ethernet Type", "EthTypeEdit", MacRule::EthernetType, FieldKind::Edit, "%h{l4}",
                 "cbxEtherType"},
                {"802.1p", "IEEE8021pEdit", MacRule::Var802_1p, FieldKind::Edit, "%i{n0x7l1}",
                 "cbxIEEE802dot1P"},
                {"VLAN-based VID", "VLANBasedVIDEdit", MacRule::VlanBasedId, FieldKind::Edit, "%i{n1x4094l4}",
                 "VLANBaseChkBox"},
                {"Owner", "RuleOwnerComboBox", MacRule::RuleOwner, FieldKind::Combo},
                {"Row Status", "RowComboBox", MacRule::RowStatus, FieldKind::Combo, nullptr, "cbxRow"}},
               kMacPermitNames),
           .StatusVar = MacRule::RowStatus,
           .PortsVar = MacRule::RulePorts,
           .VlanBasedVar = MacRule::VlanBasedId,
           .Permit = kMacPermitGroup,
           .DuplicateMessage =
               "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
           .PermitMessage = "'Permit' option must be checked.",
           .AlsoChecked = {"RuleVLANcbx"},
           .EditStyle = AclRuleEditStyle::Sequence,
           .FollowUps = {{MacRule::MaskVlan},
                         {MacRule::EthernetType},
                         {MacRule::RulePorts, true},
                         {MacRule::MaskSourceMacAddress},
                         {MacRule::MaskDestinationMacAddress}},
           .Defaults = {{MacRule::RuleOwner, AclOwner::Acl}},
           .ReadOnlyVars = {MacRule::RuleOwner}}) {
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("MaskIDEdit"), "Mask ID must be set!"),
                                       EmptyEdit(Edit("AccessEdit"), "Access ID must be set!")};
    for (ValidationRule& rule : TickedButEmptyWhile(vlanGroup,
                                                    {{Box("cbxVID"), Edit("RuleVIDEdit")},
                                                     {Box("cbxVlanName"), Edit("RuleVLANNameEdit")},
                                                     {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
                                                    kMacRuleEmpty)) {
        checks.push_back(std::move(rule));
    }
    for (ValidationRule& rule : TickedButEmpty({{Box("cbxSource"), Edit("SourceMACEdit")},
                                                {Box("cbxDestination"), Edit("DestMACEdit")},
                                                {Box("cbxIEEE802dot1P"), Edit("IEEE8021pEdit")},
                                                {Box("cbxEtherType"), Edit("EthTypeEdit")},
                                                {Box("cbxPriority"), Edit("PriorityEdit")},
                                                {Box("cbxRepTosValue"), Edit("TosValueEdit")}},
                                               kMacRuleEmpty)) {
        checks.push_back(std::move(rule));
    }
    for (ValidationRule& rule : MacAddressChecks(*this)) {
        checks.push_back(std::move(rule));
    }
    checks.push_back(TickedOutOfRange(Box("cbxPriority"), Edit("PriorityEdit"), 0, 7,
                                      "Priority value should between 0-7"));
    checks.push_back(TickedOutOfRange(Box("cbxEnableDSCPValue"), Edit("DSCPEdit"), 0, 63,
                                      "Replace DSCP Value should between 0-63"));
    checks.push_back(BothTicked(Box("cbxEnableReplaceDSCP"), Box("cbxRepTosState"),
                                "Can not set 'Replace DSCP' or 'Replace Tos' at same time!"));
    checks.push_back(
        {.Fails = [b = Box("VLANBaseChkBox"),
                   e = Edit("VLANBasedVIDEdit")] { return b->isChecked() && e->text().isEmpty(); },
         .Message = "Some check field is empty",
         .Focus = Edit("VLANBasedVIDEdit")});
    checks.push_back(
        {.Fails = [this, b = Box("VLANBaseChkBox")] { return !b->isChecked() && !CheckPortSelected(); }});
    Validation = std::move(checks);

    const PermitGroup permit = FindPermitGroup(*this, kMacPermitNames);
    std::vector<FieldGroupRule> rules = PermitGroupRules(permit);
    for (FieldGroupRule& rule :
         SwitchedByBox(vlanGroup, {Box("cbxVID"), Box("cbxVlanName"), Box("cbxVLANMask"), Edit("RuleVIDEdit"),
                                   Edit("RuleVLANNameEdit"), Edit("VLANMaskEdit")})) {
        rules.push_back(std::move(rule));
    }
    SetFieldRules(std::move(rules),
                  {permit.EnablePriority, permit.ReplaceDscp, permit.ReplaceTos, vlanGroup, permit.Permit});
}

#include "moc_ethernetprofileruleform.cpp"
