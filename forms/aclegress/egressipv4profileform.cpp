#include "forms/aclegress/egressipv4profileform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclprofileoptions.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace IpProfile = EgressAclRowStatusAddressMaskStateTable;

TEgressIPv4ProfileForm::TEgressIPv4ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 760, .Height = 680},
           .Array = &IpProfile::Array,
           .Fields = {{kEgressProfileIdCaption, "edtProfileID", IpProfile::ProfileId, FieldKind::Edit,
                       kEgressProfileIdRule},
                      {.Name = "cbbRowStatus", .Var = IpProfile::RowStatus, .Kind = FieldKind::Combo},
                      {.Name = "edtProfileName", .Var = IpProfile::ProfileName, .Rule = "%s"},
                      {.Name = "cbbVlan", .Var = IpProfile::Vlan, .Kind = FieldKind::Combo},
                      {"VLAN Mask (0-FFF)", "edtVLANMask", IpProfile::VlanMask, FieldKind::Edit, "%h{l4}"},
                      {"IPv4 Address Mask State", "cbbIpAddMaskState", IpProfile::AddressMaskState,
                       FieldKind::Combo},
                      {"Source IPv4 Mask", "edtIpAddMaskSrc", IpProfile::SourceIpAddressMask, FieldKind::Edit,
                       "%s"},
                      {"Destination IPv4 Mask", "edtIpAddMaskDst", IpProfile::DestinationIpAddressMask,
                       FieldKind::Edit, "%s"},
                      {.Name = "cbbUseDSCP", .Var = IpProfile::Dscp, .Kind = FieldKind::Combo},
                      {.Name = "cbbUseProType", .Var = IpProfile::ProtocolType, .Kind = FieldKind::Combo},
                      {.Name = "cbbICMP", .Var = IpProfile::IcmpOption, .Kind = FieldKind::Combo},
                      {.Name = "cbbIGMP", .Var = IpProfile::IgmpOption, .Kind = FieldKind::Combo},
                      {"TCP Option", "cbbTCPOption", IpProfile::TcpOptio, FieldKind::Combo},
                      {"UDP Option", "cbbUDPOption", IpProfile::UdpOptio, FieldKind::Combo},
                      {"TCP/UDP Srouce Port Mask (0-FFFF)", "edtTCPUDPSrcMask",
                       IpProfile::TcpUdpSourcePortMask, FieldKind::Edit, "%h{l4}"},
                      {"TCP/UDP Destination Port Mask (0-FFFF)", "edtTCPUDPDstPortMask",
                       IpProfile::TcpUdpDestinationPortMask, FieldKind::Edit, "%h{l4}"},
                      {"TCP Flag Bit Option", "cbbTCPFlagBitOption", IpProfile::TcpFlagBit, FieldKind::Combo},
                      {"TCP Flag Bit Mask (0-63)", "edtTCPFlagBitMask", IpProfile::TcpFlagBitMask,
                       FieldKind::Edit, "%i{n0x63l2}"},
                      {.Name = "cbbProOption", .Var = IpProfile::ProtocolIdOption, .Kind = FieldKind::Combo},
                      {"Protocol ID (0-255)", "edtProtoID", IpProfile::ProtocolId, FieldKind::Edit,
                       "%i{n0x255l3}"},
                      {"User Define Mask (0-FFFFFFFF)", "edtProIDMask", IpProfile::UserDefineMask,
                       FieldKind::Edit, "%h{l8}"},
                      {.Name = "edtEntries", .Var = IpProfile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = IpProfile::ProfileId,
           .NameVar = IpProfile::ProfileName,
           .StatusVar = IpProfile::RowStatus,
           .AddButton = "BT_Add",
           .DuplicateIdMessage = "There is already a record with the same Profile ID. Please modified it.",
           .DuplicateNameMessage =
               "There is already a record with the same Profile Name. Please modified it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .LeaveOutWhenEmpty = {IpProfile::VlanMask},
           .ReadOnlyVars = {IpProfile::UnusedRuleEntries},
           .Defaults = {{IpProfile::Vlan, EnabledDisabled::Disabled},
                        {IpProfile::AddressMaskState, IpAddressMaskState::Other},
                        {IpProfile::Dscp, EnabledDisabled::Disabled},
                        {IpProfile::ProtocolType, AclRuleProtocol::None},
                        {IpProfile::IcmpOption, IcmpMask::None},
                        {IpProfile::IgmpOption, EnabledDisabled::Disabled},
                        {IpProfile::TcpOptio, L4PortMaskState::Other},
                        {IpProfile::UdpOptio, L4PortMaskState::Other},
                        {IpProfile::TcpFlagBit, EnabledDisabled::Disabled},
                        {IpProfile::ProtocolIdOption, EnabledDisabled::Disabled}}}) {
    DescribeIpv4Profile(*this,
                        {.IdMissing = "Profile ID must be set.", .NameMissing = "Profile Name must be set."});
}

#include "moc_egressipv4profileform.cpp"
