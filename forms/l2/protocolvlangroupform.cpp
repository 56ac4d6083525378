#include "forms/l2/protocolvlangroupform.h"

#include "framework/validationlist.h"
#include "mib/oid_bridging.h"
#include "platform/reportlistview.h"

namespace Group = QBridgeGroupIdTable;

TProtocolVLANGroupForm::TProtocolVLANGroupForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 635, .Height = 345}) {
    GroupRequest = AddRequest(
        {.Array = &Group::Array,
         .Kind = MVT_UMV,
         .Blocking = true,
         .Fields = {{.Name = "TypeComboBox", .Var = Group::TemplateFrameType, .Kind = FieldKind::Combo},
                    {.Name = "ValueEdit", .Var = Group::TemplateProtocolValue, .Rule = "%s{l4}"},
                    {.Name = "IDEdit", .Var = Group::GroupId, .Rule = "%i{n1x16l2}", .Locked = true},
                    {.Name = "RowComboBox", .Var = Group::GroupRowStatus, .Kind = FieldKind::Combo}},
         .List = "ListView1",
         .Counter = "Static",
         .Rows = {.Status = Group::GroupRowStatus, .ClearShowsCreate = true},
         .Buttons = {RefreshButton("GetButton"), CreateRowButton("AddButton", [this] { AddButtonClick(); }),
                     DeleteRowButton("DeleteButton"), CloseButton("btn1")}});
}

void TProtocolVLANGroupForm::AddButtonClick() {
    const auto empty = [this](int var) {
        return [this, var] { return GroupRequest->ControlText(var).isEmpty(); };
    };
    if (!PassValidation(
            {{empty(Group::TemplateFrameType), "Template Frame Type must be set.",
              GroupRequest->Control(Group::TemplateFrameType)},
             {empty(Group::TemplateProtocolValue), "Template Protocol Value must be set.",
              GroupRequest->Control(Group::TemplateProtocolValue)},
             {empty(Group::GroupId), "Group ID must be set.", GroupRequest->Control(Group::GroupId)},
             {[this] { return !StatusShows(*GroupRequest, kRowStatusValues.Create); },
              "Group Row Status must be createAndGo.", GroupRequest->Control(Group::GroupRowStatus)}},
            this)) {
        return;
    }
    // The table is read again whatever the answer.
    GroupRequest->Write(OneSet(ReReadAfterWrite::Always));
}

#include "moc_protocolvlangroupform.cpp"
