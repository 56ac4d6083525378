#include "forms/acl/ipv6profileform.h"

#include "framework/aclprofileoptions.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Ipv6Profile = AclMaskClassTable;

TIPv6ProfileForm::TIPv6ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 720, .Height = 560},
           .Array = &Ipv6Profile::Array,
           .Fields = {{"Profile ID (1-1024)", "edtMaskID", Ipv6Profile::ProfileId, FieldKind::Edit,
                       "%i{n1x1024l4}"},
                      {.Name = "edtProfileName", .Var = Ipv6Profile::ProfileName, .Rule = "%s{l32}"},
                      {"Class", "cbxMaskClass", Ipv6Profile::MaskClass, FieldKind::Combo},
                      {.Name = "cbxMaskFlowlabel", .Var = Ipv6Profile::FlowLabel, .Kind = FieldKind::Combo},
                      {"Address Mask State", "cbxMaskState", Ipv6Profile::IpAddressMaskState,
                       FieldKind::Combo},
                      {"Source IPV6 Mask", "edtSrcMask", Ipv6Profile::SourceIPv6Mask, FieldKind::Edit,
                       "%s{l32}"},
                      {"Destination IPV6 Mask", "edtDstMask", Ipv6Profile::DestinationIPv6Mask,
                       FieldKind::Edit, "%s{l32}"},
                      {"Protocol Type", "ProtoTypeCombo", Ipv6Profile::UseProtocolType, FieldKind::Combo},
                      {.Name = "TCPOptionCombo", .Var = Ipv6Profile::TcpOption, .Kind = FieldKind::Combo},
                      {.Name = "UDPOptionCombo", .Var = Ipv6Profile::UdpOption, .Kind = FieldKind::Combo},
                      {.Name = "SourcePortEdit", .Var = Ipv6Profile::SourcePortMask, .Rule = "%s{l4f}"},
                      {"Desination Port Mask", "DstPortEdit", Ipv6Profile::DestinationPortMask,
                       FieldKind::Edit, "%s{l4f}"},
                      {.Name = "cbbRowStatus", .Var = Ipv6Profile::RowStatus, .Kind = FieldKind::Combo},
                      {.Name = "cbbOwner", .Var = Ipv6Profile::Owner, .Kind = FieldKind::Combo},
                      {.Name = "edtEntries", .Var = Ipv6Profile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = Ipv6Profile::ProfileId,
           .NameVar = Ipv6Profile::ProfileName,
           .StatusVar = Ipv6Profile::RowStatus,
           .Counter = "Static",
           .RefreshButton = "GetButton",
           .AddButton = "AddButton",
           .DeleteButton = "DeleteButton",
           .DuplicateIdMessage = "There is already a record with the same IPv6 Mask ID. Please modify it.",
           .DuplicateNameMessage =
               "There is already a record with the same IPv6 Mask Name. Please modify it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .ReadOnlyVars = {Ipv6Profile::UnusedRuleEntries, Ipv6Profile::Owner},
           .Defaults = {{Ipv6Profile::MaskClass, EnableDisable::Disable},
                        {Ipv6Profile::FlowLabel, EnableDisable::Disable},
                        {Ipv6Profile::IpAddressMaskState, Ipv6AddressMaskState::Other},
                        {Ipv6Profile::UseProtocolType, NoneTcpUdp::None},
                        {Ipv6Profile::TcpOption, L4PortMaskState::Other},
                        {Ipv6Profile::UdpOption, L4PortMaskState::Other},
                        {Ipv6Profile::Owner, AclOwner::Acl}}}) {
    DescribeIpv6Profile(*this, "IPv6 Mask ID must be set.", "IPv6 Mask Name must be set.");
}

#include "moc_ipv6profileform.cpp"
