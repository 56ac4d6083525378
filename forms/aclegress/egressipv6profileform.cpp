#include "forms/aclegress/egressipv6profileform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclprofileoptions.h"
#include "framework/featurerequest.h"
#include "framework/rowstatus.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Profile = EgressAclRowStatusIPv6AddressMaskStateTable;

TEgressIPv6ProfileForm::TEgressIPv6ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields = {{kEgressProfileIdCaption, "edtMaskID", Profile::ProfileId, FieldKind::Edit,
                       kEgressProfileIdRule},
                      {.Name = "cbbRowStatus", .Var = Profile::RowStatus, .Kind = FieldKind::Combo},
                      {.Name = "edtProfileName", .Var = Profile::ProfileName, .Rule = "%s{l32}"},
                      {"Address Mask State", "cbxMaskState", Profile::IPv6AddressMaskState, FieldKind::Combo},
                      {.Name = "edtSrcMask", .Var = Profile::SourceIPv6Mask, .Rule = "%s{l32f}"},
                      {.Name = "edtDstMask", .Var = Profile::DestinationIPv6Mask, .Rule = "%s{l32f}"},
                      {.Name = "ProtoTypeCombo", .Var = Profile::ProtocolType, .Kind = FieldKind::Combo},
                      {.Name = "TCPOptionCombo", .Var = Profile::TcpOption, .Kind = FieldKind::Combo},
                      {.Name = "UDPOptionCombo", .Var = Profile::UdpOption, .Kind = FieldKind::Combo},
                      {"Source Port Mask", "SourcePortEdit", Profile::TcpUdpSourcePortMask, FieldKind::Edit,
                       "%s{l4f}"},
                      {"Desination Port Mask", "DstPortEdit", Profile::TcpUdpDestinationPortMask,
                       FieldKind::Edit, "%s{l4f}"},
                      {.Name = "edtEntries", .Var = Profile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = Profile::ProfileId,
           .NameVar = Profile::ProfileName,
           .StatusVar = Profile::RowStatus,
           .Counter = "Static",
           .RefreshButton = "GetButton",
           .AddButton = "AddButton",
           .DeleteButton = "DeleteButton",
           .DuplicateIdMessage = "There is already a record with the same Profile ID. Please modify it.",
           .DuplicateNameMessage = "There is already a record with the same Profile Name. Please modify it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .ReadOnlyVars = {Profile::UnusedRuleEntries},
           .Defaults = {{Profile::IPv6AddressMaskState, Ipv6AddressMaskState::Other},
                        {Profile::ProtocolType, NoneTcpUdp::None},
                        {Profile::TcpOption, L4PortMaskState::Other},
                        {Profile::UdpOption, L4PortMaskState::Other}}}) {
    DescribeIpv6Profile(*this, "IPv6 Profile ID must be set.", "Profile Name must be set.");
    QWidget* status = ProfileRequest->Control(Profile::RowStatus);
    Validation.push_back({.Fails = [this] { return !StatusShows(*ProfileRequest, kRowStatusValues.Create); },
                          .Message = "Row Status must be createAndGo.",
                          .Focus = status});
}
