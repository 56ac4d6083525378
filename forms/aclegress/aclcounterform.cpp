#include "forms/aclegress/aclcounterform.h"

#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <QLineEdit>

namespace {

constexpr int kCounterProfileVar = 0;
constexpr int kCounterAccessVar = 1;

} // namespace

TAclCounterDialog::TAclCounterDialog(QWidget* owner, const AclCounterSpec& spec)
    : TFeatureForm(owner, {.Name = spec.Name, .Width = 640, .Height = 420}) {
    Counters = AddRequest(
        {.Array = spec.Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "ProfileIDEdit", .Var = kCounterProfileVar, .Rule = "%i{n1x255l3}"},
                    {.Name = "AccessIDEdit", .Var = kCounterAccessVar, .Rule = spec.AccessIdRule},
                    {"Counter State", "StateCBX", spec.StateVar, FieldKind::Combo}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = spec.RefreshRefusal, .RefusesRefresh = true},
         // The switch makes a counter entry per rule; after a change the editor is emptied. Set acts on the
         // selected rule, whose IDs the edits only show.
         .Rows = {.Fixed = true, .ReselectAfterWrite = false, .AfterModeChange = [this](bool) { LockIds(); }},
         .Buttons = {RefreshButton("RefreshButton"),
                     {.Name = "SetButton",
                      .Caption = "Set",
                      .Run = [this] { SetButtonClick(); },
                      .Mode = ButtonMode::RowMode},
                     StopButton("StopButton"),
                     CloseButton("CloseButton")}});
    LockIds();
}

void TAclCounterDialog::LockIds() {
    for (int var : {kCounterProfileVar, kCounterAccessVar}) {
        Counters->Control(var)->setEnabled(false);
    }
}

void TAclCounterDialog::SetButtonClick() {
    if (Counters->ListView->SelectedRow() < 0) {
        return;
    }
    // The refusal of a change differs from Refresh's.
    if (!Counters->DataComplete()) {
        ShowInformation(QStringLiteral("Get data not complete"), this);
        return;
    }
    Counters->Write(OneSet(ReReadAfterWrite::Always));
}

TACLCounterForm::TACLCounterForm(QWidget* owner)
    : TAclCounterDialog(owner, {.Array = &AclCounterStateTable::Array,
                                .StateVar = AclCounterStateTable::CounterState,
                                .AccessIdRule = "%i{n0x65535l5}",
                                .RefreshRefusal = "Get data not complete!"}) {}

TEgressACLCounterForm::TEgressACLCounterForm(QWidget* owner)
    : TAclCounterDialog(owner, {.Array = &EgressAclStateTable::Array,
                                .StateVar = EgressAclStateTable::State,
                                .AccessIdRule = "%i{n0x500l3}",
                                .RefreshRefusal = "Get data not complete."}) {}

#include "moc_aclcounterform.cpp"
