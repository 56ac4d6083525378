#include "forms/acl/ipv6profileform.h"

#include "framework/aclprofileoptions.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Profile = AclMaskClassTable;

TIPv6ProfileForm::TIPv6ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields = {{"Profile ID (1-1024)", "edtMaskID", Profile::ProfileId, FieldKind::Edit,
                       "%i{n1x1024l4}"},
                      {.Name = "edtProfileName", .Var = Profile::ProfileName, .Rule = "%s{l32}"},
                      {"Class", "cbxMaskClass", Profile::MaskClass, FieldKind::Combo},
                      {.Name = "cbxMaskFlowlabel", .Var = Profile::FlowLabel, .Kind = FieldKind::Combo},
                      {"Address Mask State", "cbxMaskState", Profile::IpAddressMaskState, FieldKind::Combo},
                      {"Source IPV6 Mask", "edtSrcMask", Profile::SourceIPv6Mask, FieldKind::Edit, "%s{l32}"},
                      {"Destination IPV6 Mask", "edtDstMask", Profile::DestinationIPv6Mask, FieldKind::Edit,
                       "%s{l32}"},
                      {"Protocol Type", "ProtoTypeCombo", Profile::UseProtocolType, FieldKind::Combo},
                      {.Name = "TCPOptionCombo", .Var = Profile::TcpOption, .Kind = FieldKind::Combo},
                      {.Name = "UDPOptionCombo", .Var = Profile::UdpOption, .Kind = FieldKind::Combo},
                      {.Name = "SourcePortEdit", .Var = Profile::SourcePortMask, .Rule = "%s{l4f}"},
                      {"Desination Port Mask", "DstPortEdit", Profile::DestinationPortMask, FieldKind::Edit,
                       "%s{l4f}"},
                      {.Name = "cbbRowStatus", .Var = Profile::RowStatus, .Kind = FieldKind::Combo},
                      {.Name = "cbbOwner", .Var = Profile::Owner, .Kind = FieldKind::Combo},
                      {.Name = "edtEntries", .Var = Profile::UnusedRuleEntries, .Rule = "%i"}},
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
           .Defaults = {{Profile::MaskClass, EnableDisable::Disable},
                        {Profile::FlowLabel, EnableDisable::Disable},
                        {Profile::IpAddressMaskState, Ipv6AddressMaskState::Other},
                        {Profile::UseProtocolType, NoneTcpUdp::None},
                        {Profile::TcpOption, L4PortMaskState::Other},
                        {Profile::UdpOption, L4PortMaskState::Other},
                        {Profile::Owner, AclOwner::Acl}}}) {
    DescribeIpv6Profile(*this, "IPv6 Mask ID must be set.", "IPv6 Mask Name must be set.");
}
