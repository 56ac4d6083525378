#include "forms/aclqos/qosschedulegroupform.h"

#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"

namespace Group = QosMemberPortsTable;

TQoSScheduleGroupForm::TQoSScheduleGroupForm(QWidget* owner)
    : TBasicForm(owner, {.Width = 620, .Height = 520}) {
    GroupRequest =
        AddRequest({.Array = &Group::Array,
                    .Kind = MVT_UMV,
                    .Fields = {{.Name = "edtProfileID", .Var = Group::ProfileId, .Rule = "%i"},
                               {.Name = "PortSelector",
                                .Var = Group::MemberPorts,
                                .Kind = FieldKind::Ports,
                                .Panel = "StackingPortPanel"}},
                    .List = "ListView1",
                    .Counter = "StaticText1",
                    .Gate = {.Refusal = "Get data not complete!", .RefusesRefresh = true},
                    .Buttons = {RefreshButton("GetButton"),
                                {.Name = "EditButton", .Caption = "Edit", .Run = [this] { EditClick(); }},
                                StopButton("StopButton"),
                                CloseButton("CloseButton")}});
    BindFields(GroupRequest);
}

void TQoSScheduleGroupForm::EditClick() {
    // Without a group selected the Profile ID typed names the group; none typed names none (the request
    // would take it for group 0).
    if (!GroupRequest->MayAct(this)) {
        return;
    }
    if (GroupRequest->ListView->SelectedRow() < 0 && GroupRequest->ControlText(Group::ProfileId).isEmpty()) {
        GroupRequest->ShowText("Profile ID must be set.");
        return;
    }
    WriteCaptioningRefusals(*GroupRequest, OneSet(ReReadAfterWrite::Always));
}

#include "moc_qosschedulegroupform.cpp"
