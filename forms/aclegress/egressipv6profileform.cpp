#include "forms/aclegress/egressipv6profileform.h"

#include "forms/aclegress/egressfields.h"
#include "framework/aclprofileoptions.h"
#include "framework/featurerequest.h"
#include "framework/rowstatus.h"
#include "mib/oid_aclqos.h"

namespace Profile = EgressAclRowStatusIPv6AddressMaskStateTable;

TEgressIPv6ProfileForm::TEgressIPv6ProfileForm(QWidget* owner)
    : TAclProfileDialog(
          owner,
          {.Form = {.Name = "EgressIPv6ProfileForm", .Width = 720, .Height = 560},
           .Array = &Profile::Array,
           .Fields = {{kEgressProfileIdCaption, "edtMaskID", Profile::ProfileId, FieldKind::Edit,
                       kEgressProfileIdRule},
                      {"Row Status", "cbbRowStatus", Profile::RowStatus, FieldKind::Combo},
                      {"Profile Name", "edtProfileName", Profile::ProfileName, FieldKind::Edit, "%s{l32}"},
                      {"Address Mask State", "cbxMaskState", Profile::IPv6AddressMaskState, FieldKind::Combo},
                      {"Source IPv6 Mask", "edtSrcMask", Profile::SourceIPv6Mask, FieldKind::Edit,
                       "%s{l32f}"},
                      {"Destination IPv6 Mask", "edtDstMask", Profile::DestinationIPv6Mask, FieldKind::Edit,
                       "%s{l32f}"},
                      {"Protocol Type", "ProtoTypeCombo", Profile::ProtocolType, FieldKind::Combo},
                      {"TCP Option", "TCPOptionCombo", Profile::TcpOption, FieldKind::Combo},
                      {"UDP Option", "UDPOptionCombo", Profile::UdpOption, FieldKind::Combo},
                      {"Source Port Mask", "SourcePortEdit", Profile::TcpUdpSourcePortMask, FieldKind::Edit,
                       "%s{l4f}"},
                      {"Desination Port Mask", "DstPortEdit", Profile::TcpUdpDestinationPortMask,
                       FieldKind::Edit, "%s{l4f}"},
                      {"Unused Rule Entries", "edtEntries", Profile::UnusedRuleEntries, FieldKind::Edit,
                       "%i"}},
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
           .Defaults = {{Profile::IPv6AddressMaskState, kEgressNone},
                        {Profile::ProtocolType, kEgressNone},
                        {Profile::TcpOption, kEgressNone},
                        {Profile::UdpOption, kEgressNone}}}) {
    HideField(Profile::RowStatus);
    DescribeIpv6Profile(*this, "IPv6 Profile ID must be set.", "Profile Name must be set.");
    QWidget* status = ProfileRequest->Control(Profile::RowStatus);
    Validation.push_back({.Fails = [this] { return !StatusShows(*ProfileRequest, kRowStatusValues.Create); },
                          .Message = "Row Status must be createAndGo.",
                          .Focus = status});
}
