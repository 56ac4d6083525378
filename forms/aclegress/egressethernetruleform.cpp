#include "forms/aclegress/egressethernetruleform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclrulechecks.h"
#include "framework/aclruleoptions.h"
#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

#include <QCheckBox>
#include <QLineEdit>

namespace Rule = EgressAclRowStatusSourceMacAddressTable;

namespace {

const EgressRuleVars kVars{.Status = Rule::RowStatus,
                           .VlanBased = Rule::VlanBasedId,
                           .Port = Rule::Port,
                           .Permit = Rule::Permit,
                           .EnablePriority = Rule::EnableReplacePriority,
                           .Priority = Rule::ReplacePriority,
                           .EnableDscp = Rule::EnableReplaceDscp,
                           .Dscp = Rule::ReplaceDscp,
                           .TimeRange = Rule::TimeRangeName};
const PermitGroupNames kNames{.ReplaceDscpCaption = "Enable Replace DSCP"};

constexpr const char* kEmpty = "Some check field is empty.";

AclRuleSpec Description() {
    AclRuleSpec spec = EgressRuleSpec(
        {.Width = 820, .Height = 760}, &Rule::Array,
        EgressRuleFields(
            {},
            {{"VLAN", "RuleVLANcbx", -1, FieldKind::Check},
             {"VLAN ID", "RuleVIDEdit", Rule::VlanId, FieldKind::Edit, "%i{n1x4094l4}", "cbxVID"},
             {"VLAN Mask (0-FFF)", "VLANMaskEdit", Rule::VlanMask, FieldKind::Edit, "%h{l4}", "cbxVLANMask"},
             {"Source MAC Address", "SourceMACEdit", Rule::SourceMacAddress, FieldKind::Edit, "%h{l12}",
              "cbxSource"},
             {"Source MAC Address Mask  ", "MaskSourceEdit", Rule::MaskSourceMacAddress, FieldKind::Edit,
              "%h{l12}", "cbxMaskSource"},
             {"Destination MAC Address", "DestMACEdit", Rule::DestinationMacAddress, FieldKind::Edit,
              "%h{l12}", "cbxDestination"},
             {"Destination MAC Address Mask  ", "MaskDestinationEdit", Rule::MaskDestinationMacAddress,
              FieldKind::Edit, "%h{l12}", "cbxMaskDestination"},
             {"802.1p", "IEEE8021pEdit", Rule::Var802_1p, FieldKind::Edit, "%i{n0x7l1}", "cbxIEEE802dot1P"},
             {"Ethernet Type", "EthTypeEdit", Rule::EtherType, FieldKind::Edit, "%h{l4f}", "cbxEtherType"}},
            kVars, kNames),
        kVars);
    spec.AlsoChecked = {"RuleVLANcbx"};
    return spec;
}

} // namespace

TEgrssEthernetProfileRuleForm::TEgrssEthernetProfileRuleForm(QWidget* owner)
    : TAclRuleDialog(owner, Description()) {
    const EgressRuleRules shared = DescribeEgressRule(*this, kNames);
    QCheckBox* vlanGroup = Box("RuleVLANcbx");
    std::vector<ValidationRule> checks{EmptyEdit(Edit("MaskIDEdit"), "Profile ID must be set."),
                                       EmptyEdit(Edit("AccessEdit"), "Access ID must be set.")};
    for (const std::vector<ValidationRule>& group :
         {TickedButEmptyWhile(
              vlanGroup, {{Box("cbxVID"), Edit("RuleVIDEdit")}, {Box("cbxVLANMask"), Edit("VLANMaskEdit")}},
              kEmpty),
          TickedButEmpty({{Box("cbxSource"), Edit("SourceMACEdit")},
                          {Box("cbxDestination"), Edit("DestMACEdit")},
                          {Box("cbxIEEE802dot1P"), Edit("IEEE8021pEdit")},
                          {Box("cbxEtherType"), Edit("EthTypeEdit")},
                          {Box("cbxPriority"), Edit("PriorityEdit")},
                          {Box("cbxTimeRange"), Edit("TimeRangeEdit")},
                          {Box("cbxEnableDSCPValue"), Edit("DSCPEdit")},
                          {Box("PortChkBox"), Edit("PortEdit")},
                          {Box("VLANBaseChkBox"), Edit("VLANBasedVIDEdit")}},
                         kEmpty),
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
