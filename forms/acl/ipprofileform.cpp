#include "forms/acl/ipprofileform.h"

#include "framework/aclprofileoptions.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace IpProfile = AclVlanAddressMaskStateTable;

TIPProfileForm::TIPProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 760, .Height = 640},
           .Array = &IpProfile::Array,
           .Fields = {{"Profile ID (1-1024)", "edtProfileID", IpProfile::ProfileId, FieldKind::Edit,
                       "%i{n1x1024l4}"},
                      {.Name = "edtProfileName", .Var = IpProfile::ProfileName, .Rule = "%s"},
                      {.Name = "cbbVlan", .Var = IpProfile::Vlan, .Kind = FieldKind::Combo},
                      {"VLAN Mask (0-FFF)", "edtVLANMask", IpProfile::VlanMask, FieldKind::Edit, "%h{l4}"},
                      {"IPv4 Address Mask State", "cbbIpAddMaskState", IpProfile::AddressMaskState,
                       FieldKind::Combo},
                      {"Source IPv4 Address Mask ", "edtIpAddMaskSrc", IpProfile::SourceIpAddressMask,
                       FieldKind::Edit, "%s"},
                      {"Destination IPv4 Address Mask ", "edtIpAddMaskDst",
                       IpProfile::DestinationIpAddressMask, FieldKind::Edit, "%s"},
                      {.Name = "cbbUseDSCP", .Var = IpProfile::Dscp, .Kind = FieldKind::Combo},
                      {.Name = "cbbUseProType", .Var = IpProfile::ProtocolType, .Kind = FieldKind::Combo},
                      {.Name = "cbbICMP", .Var = IpProfile::IcmpOption, .Kind = FieldKind::Combo},
                      {.Name = "cbbIGMP", .Var = IpProfile::IgmpOption, .Kind = FieldKind::Combo},
                      {.Name = "cbbTCPOption", .Var = IpProfile::TcpOption, .Kind = FieldKind::Combo},
                      {.Name = "cbbUDPOption", .Var = IpProfile::UdpOption, .Kind = FieldKind::Combo},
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
                      {"Protocol ID Mask (0-FFFFFFFF)", "edtProIDMask", IpProfile::ProtocolIdMask,
                       FieldKind::Edit, "%h{l8}"},
                      {.Name = "cbbRowStatus", .Var = IpProfile::RowStatus, .Kind = FieldKind::Combo},
                      {.Name = "cbbOwner", .Var = IpProfile::Owner, .Kind = FieldKind::Combo},
                      {.Name = "edtSrcMacAddrMask", .Var = IpProfile::SourceMacAddressMask, .Rule = "%s"},
                      {.Name = "edtEntries", .Var = IpProfile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = IpProfile::ProfileId,
           .NameVar = IpProfile::ProfileName,
           .StatusVar = IpProfile::RowStatus,
           .DuplicateIdMessage = "There is already a record with the same IP Mask ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name Please modified it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .LeaveOutWhenEmpty = {IpProfile::VlanMask},
           .ReadOnlyVars = {IpProfile::UnusedRuleEntries, IpProfile::Owner, IpProfile::SourceMacAddressMask},
           .Defaults = {{IpProfile::Vlan, EnabledDisabled::Disabled},
                        {IpProfile::AddressMaskState, IpAddressMaskState::Other},
                        {IpProfile::Dscp, EnabledDisabled::Disabled},
                        {IpProfile::ProtocolType, AclProtocolType::None},
                        {IpProfile::IcmpOption, IcmpMask::None},
                        {IpProfile::IgmpOption, EnabledDisabled::Disabled},
                        {IpProfile::TcpOption, L4PortMaskState::Other},
                        {IpProfile::UdpOption, L4PortMaskState::Other},
                        {IpProfile::TcpFlagBit, EnabledDisabled::Disabled},
                        {IpProfile::ProtocolIdOption, EnabledDisabled::Disabled},
                        {IpProfile::Owner, AclOwner::Acl}}}) {
    DescribeIpv4Profile(*this, {.IdMissing = "IP Profile ID must be set.",
                                .NameMissing = "IP Profile Name must be set.",
                                .ProtocolIdChoice = "protocolID"});
}

#include "moc_ipprofileform.cpp"
