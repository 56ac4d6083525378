#include "forms/l2/vlanstaticform.h"

#include "forms/l2/dictionaryarray.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

namespace {

enum StaticVar { kVlanId = 0, kName = 1, kEgress = 2, kForbidden = 3, kUntagged = 4, kRowStatus = 5 };

} // namespace

TVlanStaticForm::TVlanStaticForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "VlanStaticForm", .Width = 650, .Height = 455}) {
    StaticTableRequest =
        AddRequest({.Array = DictionaryArray("1.3.6.1.2.1.17.7.1.4.3.1"),
                    .Kind = MVT_UMV,
                    .Fields = {{"VLAN ID", "ED_VLANID", kVlanId, FieldKind::Edit, "%i{n2x4094l4}"},
                               {"Status", "Status", kRowStatus, FieldKind::Combo},
                               {"VLAN Name", "ED_VLANName", kName, FieldKind::Edit, "%s{l32}"},
                               {"Egress Ports", "EgressSelector", kEgress, FieldKind::Ports},
                               {"Forbidden Egress Ports", "ForbiddenSelector", kForbidden, FieldKind::Ports},
                               {"Untagged Ports", "UntaggedSelector", kUntagged, FieldKind::Ports}},
                    .List = "LV_dot1qVlanStaticEntry",
                    .Counter = "ST_Count2",
                    .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
                    .Rows = {.Status = kRowStatus},
                    .Buttons = {RefreshButton("RefreshBtn"),
                                {.Name = "SetBtn",
                                 .Caption = "Set",
                                 .Run = [this] { SetBtnClick(); },
                                 .Mode = ButtonMode::RowMode},
                                {.Name = "AddBtn",
                                 .Caption = "Add",
                                 .Run = [this] { AddBtnClick(); },
                                 .Mode = ButtonMode::AddMode},
                                {.Name = "DeleteBtn",
                                 .Caption = "Delete",
                                 .Run = [this] { DeleteBtnClick(); },
                                 .Mode = ButtonMode::RowMode},
                                StopButton("btnStop"),
                                CloseButton("btnClose")}});
    NextFreeIndexRequest = AddRequest(
        {.Array = DictionaryArray("1.3.6.1.2.1.17.7.1.4.4"),
         .Blocking = true,
         .Fields = {{"Next Free Local VLAN Index", "NextFreeLocalVlanIndex", 0, FieldKind::Text}}});
}

void TVlanStaticForm::SetBtnClick() {
    if (StaticTableRequest->ListView->SelectedRow() < 0) {
        return;
    }
    StaticTableRequest->Write(
        {.Steps = {ChangeRowStep(*StaticTableRequest)}, .ReRead = ReReadAfterWrite::Always});
}

void TVlanStaticForm::AddBtnClick() {
    if (!StaticTableRequest->MayAct(this)) {
        return;
    }
    if (StaticTableRequest->ControlText(kVlanId).isEmpty()) {
        ShowInformation(QStringLiteral("Please input VLAN ID."), this);
        return;
    }
    // The row is created with its name (unless empty), egress and untagged ports; the forbidden ports
    // follow in a SET of their own, only once the row exists.
    std::vector<int> createLeavesOut{kForbidden};
    if (StaticTableRequest->ControlText(kName).isEmpty()) {
        createLeavesOut.push_back(kName);
    }
    StaticTableRequest->Write({.Steps = {CreateRowStep(*StaticTableRequest, createLeavesOut),
                                         {.LeaveOut = {kName, kEgress, kUntagged, kRowStatus}}},
                               .ReRead = ReReadAfterWrite::Always});
}

void TVlanStaticForm::DeleteBtnClick() {
    if (StaticTableRequest->ListView->SelectedRow() < 0) {
        return;
    }
    StaticTableRequest->Write(
        {.Steps = {DeleteRowStep(*StaticTableRequest)}, .ReRead = ReReadAfterWrite::Always});
}
