#include "forms/aclegress/egressipv6profileform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclprofileoptions.h"
#include "framework/featurerequest.h"
#include "framework/rowstatus.h"
#include "mib/oid_aclqos.h"
#include "mib/optionvalues.h"

namespace Ipv6Profile = EgressAclRowStatusIPv6AddressMaskStateTable;

TEgressIPv6ProfileForm::TEgressIPv6ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Width = 720, .Height = 560},
           .Array = &Ipv6Profile::Array,
           .Fields = {{kEgressProfileIdCaption, "edtMaskID", Ipv6Profile::ProfileId, FieldKind::Edit,
                       kEgressProfileIdRule},
                      {.Name = "cbbRowStatus", .Var = Ipv6Profile::RowStatus, .Kind = FieldKind::Combo},
                      {.Name = "edtProfileName", .Var = Ipv6Profile::ProfileName, .Rule = "%s{l32}"},
                      {"Address Mask State", "cbxMaskState", Ipv6Profile::IPv6AddressMaskState,
                       FieldKind::Combo},
                      {.Name = "edtSrcMask", .Var = Ipv6Profile::SourceIPv6Mask, .Rule = "%s{l32f}"},
                      {.Name = "edtDstMask", .Var = Ipv6Profile::DestinationIPv6Mask, .Rule = "%s{l32f}"},
                      {.Name = "ProtoTypeCombo", .Var = Ipv6Profile::ProtocolType, .Kind = FieldKind::Combo},
                      {.Name = "TCPOptionCombo", .Var = Ipv6Profile::TcpOption, .Kind = FieldKind::Combo},
                      {.Name = "UDPOptionCombo", .Var = Ipv6Profile::UdpOption, .Kind = FieldKind::Combo},
                      {"Source Port Mask", "SourcePortEdit", Ipv6Profile::TcpUdpSourcePortMask,
                       FieldKind::Edit, "%s{l4f}"},
                      {"Desination Port Mask", "DstPortEdit", Ipv6Profile::TcpUdpDestinationPortMask,
                       FieldKind::Edit, "%s{l4f}"},
                      {.Name = "edtEntries", .Var = Ipv6Profile::UnusedRuleEntries, .Rule = "%i"}},
           .IdVar = Ipv6Profile::ProfileId,
           .NameVar = Ipv6Profile::ProfileName,
           .StatusVar = Ipv6Profile::RowStatus,
           .Counter = "Static",
           .RefreshButton = "GetButton",
           .AddButton = "AddButton",
           .DeleteButton = "DeleteButton",
           .DuplicateIdMessage = "There is already a record with the same Profile ID. Please modify it.",
           .DuplicateNameMessage = "There is already a record with the same Profile Name. Please modify it.",
           .CheckFieldsFirst = true,
           .LeaveOutNoneOrOther = true,
           .ReadOnlyVars = {Ipv6Profile::UnusedRuleEntries},
           .Defaults = {{Ipv6Profile::IPv6AddressMaskState, Ipv6AddressMaskState::Other},
                        {Ipv6Profile::ProtocolType, NoneTcpUdp::None},
                        {Ipv6Profile::TcpOption, L4PortMaskState::Other},
                        {Ipv6Profile::UdpOption, L4PortMaskState::Other}}}) {
    DescribeIpv6Profile(*this, "IPv6 Profile ID must be set.", "Profile Name must be set.");
    QWidget* status = ProfileRequest->Control(Ipv6Profile::RowStatus);
    Validation.push_back({.Fails = [this] { return !StatusShows(*ProfileRequest, kRowStatusValues.Create); },
                          .Message = "Row Status must be createAndGo.",
                          .Focus = status});
}

#include "moc_egressipv6profileform.cpp"
