#include "forms/aclegress/egressethernetruleform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

#include <QCheckBox>
#include <QLineEdit>

namespace MacRule = EgressAclRowStatusSourceMacAddressTable;

namespace {

const EgressRuleVars kMacRuleVars{.Status = MacRule::RowStatus,
                                  .VlanBased = MacRule::VlanBasedId,
                                  .Port = MacRule::Port,
                                  .Permit = MacRule::Permit,
                                  .EnablePriority = MacRule::EnableReplacePriority,
                                  .Priority = MacRule::ReplacePriority,
                                  .EnableDscp = MacRule::EnableReplaceDscp,
                                  .Dscp = MacRule::ReplaceDscp,
                                  .TimeRange = MacRule::TimeRangeName};
const PermitGroupNames kMacRuleNames{.ReplaceDscpCaption = "Enable Replace DSCP"};

constexpr const char* kMacRuleEmpty = "Some check field is empty.";

AclRuleSpec MacRuleDescription() {
    AclRuleSpec spec = EgressRuleSpec(
        {.Width = 820, .Height = 760}, &MacRule::Array,
        EgressRuleFields(
            {},
            {{"VLAN", "RuleVLANcbx", -1, FieldKind::Check},
             {"VLAN ID", "RuleVIDEdit", MacRule::VlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
             {"VLAN Mask (0-FFF)", "VLANMaskEdit", MacRule::VlanMask, FieldKind::Edit, "%h{l4}",
              "cbxVLANMask"},
             {"Source MAC Address", "SourceMACEdit", MacRule::SourceMacAddress, FieldKind::Edit, "%h{l12}",
              "cbxSource"},
             {"Source MAC Address Mask  ", "MaskSourceEdit", MacRule::MaskSourceMacAddress, FieldKind::Edit,
              "%h{l12}", "cbxMaskSource"},
             {"Destination MAC Address", "DestMACEdit", MacRule::DestinationMacAddress, FieldKind::Edit,
              "%h{l12}", "cbxDestination"},
             {"Destination MAC Address Mask  ", "MaskDestinationEdit", MacRule::MaskDestinationMacAddress,
              FieldKind::Edit, "%h{l12}", "cbxMaskDestination"},
             {"802.1p", "IEEE8021pEdit", MacRule::Var802_1p, FieldKind::Edit, "%i{n0x7l1}",
              "cbxIEEE802dot1P"},
             {"Ethernet Type", "EthTypeEdit", MacRule::EtherType, FieldKind::Edit, "%h{l4f}",
              "cbxEtherType"}},
            kMacRuleVars, kMacRuleNames),
        kMacRuleVars);
    spec.AlsoChecked = {"RuleVLANcbx"};
    return spec;
}

} // namespace

TEgrssEthernetProfileRuleForm::TEgrssEthernetProfileRuleForm(QWidget* owner)
    : TAclRuleDialog(owner, MacRuleDescription()) {
    const EgressRuleRules shared = DescribeEgressRule(*this, kMacRuleNames);
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("MaskIDEdit"), "Profile ID must be set."),
                                       EmptyEdit(Edit("AccessEdit"), "Access ID must be set.")};
    for (const std::vector<ValidationRule>& group :
         {TickedButEmptyWhile(
              vlanGroup, {{Box("cbxVID"), Edit("RuleVIDEdit")}, {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
              kMacRuleEmpty),
          TickedButEmpty({{Box("cbxSource"), Edit("SourceMACEdit")},
                          {Box("cbxDestination"), Edit("DestMACEdit")},
                          {Box("cbxIEEE802dot1P"), Edit("IEEE8021pEdit")},
                          {Box("cbxEtherType"), Edit("EthTypeEdit")},
                          {Box("cbxPriority"), Edit("PriorityEdit")},
                          {Box("cbxTimeRange"), Edit("TimeRangeEdit")},
                          {Box("cbxEnableDSCPValue"), Edit("DSCPEdit")},
                          {Box("PortChkBox"), Edit("PortEdit")},
                          {Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit")}},
                         kMacRuleEmpty),
          MacAddressChecks(*this)}) {
        checks.insert(checks.end(), group.begin(), group.end());
    }
    checks.push_back(TickedOutOfRange(Box("cbxPriority"), Edit("PriorityEdit"), 0, 7,
                                      "Priority value should between 0-7"));
    checks.push_back(TickedOutOfRange(Box("cbxEnableDSCPValue"), Edit("DSCPEdit"), 0, 63,
                                      "Replace DSCP Value should between 0-63"));
    checks.push_back(TickedOutOfRange(Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit"), 1, 4094,
                                      "VLAN-based VID should between 1-4094"));
    checks.push_back(TickedOutOfRange(Box("PortChkBox"), Edit("PortEdit"), 1, kEgressMaxPort,
                                      "Port should between 1-384"));
    Validation = std::move(checks);

    SetFieldRules(shared.With(SwitchedByBox(vlanGroup, {Box("cbxVID"), Box("cbxVLANMask"),
                                                        Edit("RuleVIDEdit"), Edit("VLANMaskEdit")})),
                  shared.SourcesWith({vlanGroup}));
}

#include "moc_egressethernetruleform.cpp"
