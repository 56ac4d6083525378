#include "forms/acl/ipprofileform.h"

#include "framework/aclprofileoptions.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Profile = AclVlanAddressMaskStateTable;

TIPProfileForm::TIPProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 760, .Height = 640},
           .Array = &Profile::Array,
           .Fields =
               {{"Profile ID (1-1024)", "edtProfileID", Profile::ProfileId, FieldKind::Edit, "%i{n1x1024l4}"},
                {.Name = "edtProfileName", .Var = Profile::ProfileName, .Rule = "%s"},
                {.Name = "cbbVlan", .Var = Profile::Vlan, .Kind = FieldKind::Combo},
                {"VLAN Mask (0-FFF)", "edtVLANMask", Profile::VlanMask, FieldKind::Edit, "%h{l4}"},
                {"IPv4 Address Mask State", "cbbIpAddMaskState", Profile::AddressMaskState, FieldKind::Combo},
                {"Source IPv4 Address Mask ", "edtIpAddMaskSrc", Profile::SourceIpAddressMask,
                 FieldKind::Edit, "%s"},
                {"Destination IPv4 Address Mask ", "edtIpAddMaskDst", Profile::DestinationIpAddressMask,
                 FieldKind::Edit, "%s"},
                {.Name = "cbbUseDSCP", .Var = Profile::Dscp, .Kind = FieldKind::Combo},
                {.Name = "cbbUseProType", .Var = Profile::ProtocolType, .Kind = FieldKind::Combo},
                {.Name = "cbbICMP", .Var = Profile::IcmpOption, .Kind = FieldKind::Combo},
                {.Name = "cbbIGMP", .Var = Profile::IgmpOption, .Kind = FieldKind::Combo},
                {.Name = "cbbTCPOption", .Var = Profile::TcpOption, .Kind = FieldKind::Combo},
                {.Name = "cbbUDPOption", .Var = Profile::UdpOption, .Kind = FieldKind::Combo},
                {"TCP/UDP Srouce Port Mask (0-FFFF)", "edtTCPUDPSrcMask", Profile::TcpUdpSourcePortMask,
                 FieldKind::Edit, "%h{l4}"},
                {"TCP/UDP Destination Port Mask (0-FFFF)", "edtTCPUDPDstPortMask",
                 Profile::TcpUdpDestinationPortMask, FieldKind::Edit, "%h{l4}"},
                {"TCP Flag Bit Option", "cbbTCPFlagBitOption", Profile::TcpFlagBit, FieldKind::Combo},
                {"TCP Flag Bit Mask (0-63)", "edtTCPFlagBitMask", Profile::TcpFlagBitMask, FieldKind::Edit,
                 "%i{n0x63l2}"},
                {.Name = "cbbProOption", .Var = Profile::ProtocolIdOption, .Kind = FieldKind::Combo},
                {"Protocol ID (0-255)", "edtProtoID", Profile::ProtocolId, FieldKind::Edit, "%i{n0x255l3}"},
                {"Protocol ID Mask (0-FFFFFFFF)", "edtProIDMask", Profile::ProtocolIdMask, FieldKind::Edit,
                 "%h{l8}"},
                {.Name = "cbbRowStatus", .Var = Profile::RowStatus, .Kind = FieldKind::Combo},
                {.Name = "cbbOwner", .Var = Profile::Owner, .Kind = FieldKind::Combo},
                {.Name = "edtSrcMacAddrMask", .Var = Profile::SourceMacAddressMask, .Rule = "%s"},
                {.Name = "edtEntries", .Var = Profile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .DuplicateIdMessage = "There is already a record with the same IP Mask ID. Please modified it.",
           .DuplicateNameMessage = "There is already a record with the same Name Please modified it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .LeaveOutWhenEmpty = {Profile::VlanMask},
           .ReadOnlyVars = {Profile::UnusedRuleEntries, Profile::Owner, Profile::SourceMacAddressMask},
           .Defaults = {{Profile::Vlan, EnabledDisabled::Disabled},
                        {Profile::AddressMaskState, IpAddressMaskState::Other},
                        {Profile::Dscp, EnabledDisabled::Disabled},
                        {Profile::ProtocolType, AclProtocolType::None},
                        {Profile::IcmpOption, IcmpMask::None},
                        {Profile::IgmpOption, EnabledDisabled::Disabled},
                        {Profile::TcpOption, L4PortMaskState::Other},
                        {Profile::UdpOption, L4PortMaskState::Other},
                        {Profile::TcpFlagBit, EnabledDisabled::Disabled},
                        {Profile::ProtocolIdOption, EnabledDisabled::Disabled},
                        {Profile::Owner, AclOwner::Acl}}}) {
    DescribeIpv4Profile(*this, {.IdMissing = "IP Profile ID must be set.",
                                .NameMissing = "IP Profile Name must be set.",
                                .ProtocolIdChoice = "protocolID"});
}
