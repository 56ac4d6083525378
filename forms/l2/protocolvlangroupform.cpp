#include "forms/l2/protocolvlangroupform.h"

#include "forms/l2/dictionaryarray.h"
#include "framework/validationlist.h"
#include "platform/reportlistview.h"

namespace {

enum GroupVar { kFrameType = 0, kProtocolValue = 1, kGroupId = 2, kRowStatus = 3 };

} // namespace

TProtocolVLANGroupForm::TProtocolVLANGroupForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "ProtocolVLANGroupForm", .Width = 635, .Height = 345}) {
    GroupRequest = AddRequest(
        {.Array = DictionaryArray("1.3.6.1.2.1.17.7.1.5.1.1"),
         .Kind = MVT_UMV,
         .Blocking = true,
         .Fields = {{"Template Frame Type", "TypeComboBox", kFrameType, FieldKind::Combo},
                    {"Template Protocol Value", "ValueEdit", kProtocolValue, FieldKind::Edit, "%s{l4}"},
                    {.Caption = "Group ID",
                     .Name = "IDEdit",
                     .Var = kGroupId,
                     .Rule = "%i{n1x16l2}",
                     .Locked = true},
                    {"Group Row Status", "RowComboBox", kRowStatus, FieldKind::Combo}},
         .List = "ListView1",
         .Counter = "Static",
         .Rows = {.Status = kRowStatus, .ClearShowsCreate = true},
         .Buttons = {RefreshButton("GetButton"),
                     {.Name = "AddButton",
                      .Caption = "Add",
                      .Run = [this] { AddButtonClick(); },
                      .Mode = ButtonMode::AddMode},
                     {.Name = "DeleteButton",
                      .Caption = "Delete",
                      .Run = [this] { DeleteButtonClick(); },
                      .Mode = ButtonMode::RowMode},
                     CloseButton("btn1")}});
}

void TProtocolVLANGroupForm::AddButtonClick() {
    const auto empty = [this](int var) {
        return [this, var] { return GroupRequest->ControlText(var).isEmpty(); };
    };
    if (!PassValidation(
            {{empty(kFrameType), "Template Frame Type must be set.", GroupRequest->Control(kFrameType)},
             {empty(kProtocolValue), "Template Protocol Value must be set.",
              GroupRequest->Control(kProtocolValue)},
             {empty(kGroupId), "Group ID must be set.", GroupRequest->Control(kGroupId)},
             {[this] { return !StatusShows(*GroupRequest, kRowStatusValues.Create); },
              "Group Row Status must be createAndGo.", GroupRequest->Control(kRowStatus)}},
            this)) {
        return;
    }
    // The table is read again whatever the answer.
    GroupRequest->Write(OneSet(ReReadAfterWrite::Always));
}

void TProtocolVLANGroupForm::DeleteButtonClick() {
    if (GroupRequest->ListView->SelectedRow() < 0) {
        return;
    }
    GroupRequest->Write({.Steps = {DeleteRowStep(*GroupRequest)}, .ReRead = ReReadAfterWrite::Always});
}
