#include "forms/aclegress/egressipv4profileform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclprofileoptions.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Profile = EgressAclRowStatusAddressMaskStateTable;

TEgressIPv4ProfileForm::TEgressIPv4ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 760, .Height = 680},
           .Array = &Profile::Array,
           .Fields =
               {{kEgressProfileIdCaption, "edtProfileID", Profile::ProfileId, FieldKind::Edit,
                 kEgressProfileIdRule},
                {.Name = "cbbRowStatus", .Var = Profile::RowStatus, .Kind = FieldKind::Combo},
                {.Name = "edtProfileName", .Var = Profile::ProfileName, .Rule = "%s"},
                {.Name = "cbbVlan", .Var = Profile::Vlan, .Kind = FieldKind::Combo},
                {"VLAN Mask (0-FFF)", "edtVLANMask", Profile::VlanMask, FieldKind::Edit, "%h{l4}"},
                {"IPv4 Address Mask State", "cbbIpAddMaskState", Profile::AddressMaskState, FieldKind::Combo},
                {"Source IPv4 Mask", "edtIpAddMaskSrc", Profile::SourceIpAddressMask, FieldKind::Edit, "%s"},
                {"Destination IPv4 Mask", "edtIpAddMaskDst", Profile::DestinationIpAddressMask,
                 FieldKind::Edit, "%s"},
                {.Name = "cbbUseDSCP", .Var = Profile::Dscp, .Kind = FieldKind::Combo},
                {.Name = "cbbUseProType", .Var = Profile::ProtocolType, .Kind = FieldKind::Combo},
                {.Name = "cbbICMP", .Var = Profile::IcmpOption, .Kind = FieldKind::Combo},
                {.Name = "cbbIGMP", .Var = Profile::IgmpOption, .Kind = FieldKind::Combo},
                {"TCP Option", "cbbTCPOption", Profile::TcpOptio, FieldKind::Combo},
                {"UDP Option", "cbbUDPOption", Profile::UdpOptio, FieldKind::Combo},
                {"TCP/UDP Srouce Port Mask (0-FFFF)", "edtTCPUDPSrcMask", Profile::TcpUdpSourcePortMask,
                 FieldKind::Edit, "%h{l4}"},
                {"TCP/UDP Destination Port Mask (0-FFFF)", "edtTCPUDPDstPortMask",
                 Profile::TcpUdpDestinationPortMask, FieldKind::Edit, "%h{l4}"},
                {"TCP Flag Bit Option", "cbbTCPFlagBitOption", Profile::TcpFlagBit, FieldKind::Combo},
                {"TCP Flag Bit Mask (0-63)", "edtTCPFlagBitMask", Profile::TcpFlagBitMask, FieldKind::Edit,
                 "%i{n0x63l2}"},
                {.Name = "cbbProOption", .Var = Profile::ProtocolIdOption, .Kind = FieldKind::Combo},
                {"Protocol ID (0-255)", "edtProtoID", Profile::ProtocolId, FieldKind::Edit, "%i{n0x255l3}"},
                {"User Define Mask (0-FFFFFFFF)", "edtProIDMask", Profile::UserDefineMask, FieldKind::Edit,
                 "%h{l8}"},
                {.Name = "edtEntries", .Var = Profile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .AddButton = "BT_Add",
           .DuplicateIdMessage = "There is already a record with the same Profile ID. Please modified it.",
           .DuplicateNameMessage =
               "There is already a record with the same Profile Name. Please modified it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .LeaveOutWhenEmpty = {Profile::VlanMask},
           .ReadOnlyVars = {Profile::UnusedRuleEntries},
           .Defaults = {{Profile::Vlan, EnabledDisabled::Disabled},
                        {Profile::AddressMaskState, IpAddressMaskState::Other},
                        {Profile::Dscp, EnabledDisabled::Disabled},
                        {Profile::ProtocolType, AclRuleProtocol::None},
                        {Profile::IcmpOption, IcmpMask::None},
                        {Profile::IgmpOption, EnabledDisabled::Disabled},
                        {Profile::TcpOptio, L4PortMaskState::Other},
                        {Profile::UdpOptio, L4PortMaskState::Other},
                        {Profile::TcpFlagBit, EnabledDisabled::Disabled},
                        {Profile::ProtocolIdOption, EnabledDisabled::Disabled}}}) {
    DescribeIpv4Profile(*this,
                        {.IdMissing = "Profile ID must be set.", .NameMissing = "Profile Name must be set."});
}
