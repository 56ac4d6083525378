#include "forms/switching/spanningtreealgorithmform.h"

#include "framework/progressformwrite.h"
#include "mib/oid_bridging.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"

#include <QComboBox>

namespace StpGlobal = StpState;

namespace {

// How long the switch may take to answer once spanning tree is being switched on (in 10 ms).
constexpr int32_t kEnablingTimeout = 4500;

} // namespace

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 361, .Height = 115}) {
    StateRequest =
        AddRequest({.Array = &StpGlobal::Array,
                    .Fields = {{.Name = "ComboBox1", .Var = StpGlobal::State, .Kind = FieldKind::Combo}},
                    .Buttons = {RefreshButton("GetButton"),
                                {.Name = "SetButton", .Caption = "Set", .Run = [this] { SetButtonClick(); }},
                                CloseButton("Button1")}});
}

void TSpanningTreeAlgorithmForm::SetButtonClick() {
    if (StateRequest->ShowsOption(StpGlobal::State, OtherDisabledEnabled::Disabled)) {
        StateRequest->Write(OneSet(ReReadAfterWrite::Always));
        return;
    }
    if (!StateRequest->ShowsOption(StpGlobal::State, OtherDisabledEnabled::Enabled)) {
        return; // "other", or nothing read: nothing to write
    }
    if (AskOkCancel(QStringLiteral("To enabled STP may take a long time. Do you want to go on?"), this) !=
        PromptResult::Ok) {
        StateRequest->StartRead();
        return;
    }
    StateRequest->Timeout = kEnablingTimeout;
    WriteWithProgress(*StateRequest, WriteStep{}, ReReadAfterWrite::Always,
                      {.Caption = "Enable STP Progress", .Prompt = "Enable STP is processing..."});
}

#include "moc_spanningtreealgorithmform.cpp"
