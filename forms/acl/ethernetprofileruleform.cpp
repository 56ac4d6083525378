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

namespace Rule = AclRuleVlanIdTable;

namespace {

const PermitGroupVars kPermitGroup{.Permit = Rule::PermitRule,
                                   .EnablePriority = Rule::EnablePriority,
                                   .Priority = Rule::Priority,
                                   .ReplacePriority = Rule::ReplacePriority,
                                   .EnableReplaceDscp = Rule::EnableReplaceDscp,
                                   .ReplaceDscp = Rule::ReplaceDscp,
                                   .EnableReplaceTos = Rule::EnableReplaceTos,
                                   .ReplaceTosValue = Rule::ReplaceTosValue};
const PermitGroupNames kPermitNames{.TosRule = "%i{n0x7}"};

constexpr const char* kEmpty = "Some check field is empty!";

} // namespace

TEthernetProfileRuleForm::TEthernetProfileRuleForm(QWidget* owner)
    : TAclRuleDialog(
          owner,
          {.Form = {.Width = 860, .Height = 760},
           .Array = &Rule::Array,
           .Fields = WithPermitGroup(
               {{"Profile ID (1-1024)", "MaskIDEdit", Rule::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {"Access ID (0-1024) 0 = auto_assign", "AccessEdit", Rule::AccessId, FieldKind::Edit,
                 "%i{n0x1024l4}"}},
               kPermitGroup,
               {{"VLAN", "RuleVLANcbx", -1, FieldKind::Check},
                {"VLAN ID", "RuleVIDEdit", Rule::RuleVlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
                {"VLAN Name", "RuleVLANNameEdit", Rule::Vlan, FieldKind::Edit, "%s{l32}", "cbxVlanName"},
                {"VLAN Mask(0-FFF)", "VLANMaskEdit", Rule::MaskVlan, FieldKind::Edit, "%h{l4}",
                 "cbxVLANMask"},
                {"Source MAC Address", "SourceMACEdit", Rule::SourceMacAddress, FieldKind::Edit, "%h{l12}",
                 "cbxSource"},
                {"Source MAC Address Mask  ", "MaskSourceEdit", Rule::MaskSourceMacAddress, FieldKind::Edit,
                 "%h{l12}", "cbxMaskSource"},
                {"Destination MAC Address", "DestMACEdit", Rule::DestinationMacAddress, FieldKind::Edit,
                 "%h{l12}", "cbxDestination"},
                {"Destination MAC Address Mask  ", "MaskDestinationEdit", Rule::MaskDestinationMacAddress,
                 FieldKind::Edit, "%h{l12}", "cbxMaskDestination"},
                {"Ethernet Type", "EthTypeEdit", Rule::EthernetType, FieldKind::Edit, "%h{l4}",
                 "cbxEtherType"},
                {"802.1p", "IEEE8021pEdit", Rule::Var802_1p, FieldKind::Edit, "%i{n0x7l1}",
                 "cbxIEEE802dot1P"},
                {"VLAN-based VID", "VLANBasedVIDEdit", Rule::VlanBasedId, FieldKind::Edit, "%i{n1x4094l4}",
                 "VLANBaseChkBox"},
                {"Owner", "RuleOwnerComboBox", Rule::RuleOwner, FieldKind::Combo},
                {"Row Status", "RowComboBox", Rule::RowStatus, FieldKind::Combo, nullptr, "cbxRow"}},
               kPermitNames),
           .StatusVar = Rule::RowStatus,
           .PortsVar = Rule::RulePorts,
           .VlanBasedVar = Rule::VlanBasedId,
           .Permit = kPermitGroup,
           .DuplicateMessage =
               "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
           .PermitMessage = "'Permit' option must be checked.",
           .AlsoChecked = {"RuleVLANcbx"},
           .EditStyle = AclRuleEditStyle::Sequence,
           .FollowUps = {{Rule::MaskVlan},
                         {Rule::EthernetType},
                         {Rule::RulePorts, true},
                         {Rule::MaskSourceMacAddress},
                         {Rule::MaskDestinationMacAddress}},
           .Defaults = {{Rule::RuleOwner, AclOwner::Acl}},
           .ReadOnlyVars = {Rule::RuleOwner}}) {
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("MaskIDEdit"), "Mask ID must be set!"),
                                       EmptyEdit(Edit("AccessEdit"), "Access ID must be set!")};
    for (ValidationRule& rule : TickedButEmptyWhile(vlanGroup,
                                                    {{Box("cbxVID"), Edit("RuleVIDEdit")},
                                                     {Box("cbxVlanName"), Edit("RuleVLANNameEdit")},
                                                     {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
                                                    kEmpty)) {
        checks.push_back(std::move(rule));
    }
    for (ValidationRule& rule : TickedButEmpty({{Box("cbxSource"), Edit("SourceMACEdit")},
                                                {Box("cbxDestination"), Edit("DestMACEdit")},
                                                {Box("cbxIEEE802dot1P"), Edit("IEEE8021pEdit")},
                                                {Box("cbxEtherType"), Edit("EthTypeEdit")},
                                                {Box("cbxPriority"), Edit("PriorityEdit")},
                                                {Box("cbxRepTosValue"), Edit("TosValueEdit")}},
                                               kEmpty)) {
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

    const PermitGroup permit = FindPermitGroup(*this, kPermitNames);
    std::vector<FieldGroupRule> rules = PermitGroupRules(permit);
    for (FieldGroupRule& rule :
         SwitchedByBox(vlanGroup, {Box("cbxVID"), Box("cbxVlanName"), Box("cbxVLANMask"), Edit("RuleVIDEdit"),
                                   Edit("RuleVLANNameEdit"), Edit("VLANMaskEdit")})) {
        rules.push_back(std::move(rule));
    }
    SetFieldRules(std::move(rules),
                  {permit.EnablePriority, permit.ReplaceDscp, permit.ReplaceTos, vlanGroup, permit.Permit});
}
