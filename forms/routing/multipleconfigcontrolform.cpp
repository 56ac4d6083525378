#include "forms/routing/multipleconfigcontrolform.h"

#include "framework/progressformwrite.h"
#include "mib/oid_system.h"
#include "mib/optionvalues.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <QPushButton>

namespace Config = AgentActionTable1;

namespace {

// Three seconds for every answer.
constexpr int32_t kConfigTimeout = 300;
// Activating a configuration: the progress runs for 15 ticks.
constexpr int kActivationTicks = 15;

} // namespace

TMultipleConfigControlForm::TMultipleConfigControlForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 460, .Height = 320, .Status = StatusKind::Memo}) {
    ConfigRequest = AddRequest({.Array = &Config::Array,
                                .Kind = MVT_UMV,
                                .List = "ListView1",
                                .Buttons = {RefreshButton("btnGet"),
                                            {.Name = "btnEdit",
                                             .Caption = "Edit",
                                             .Run = [this] { EditClick(); },
                                             .Mode = ButtonMode::RowMode},
                                            CloseButton("btnClose")}});
    ConfigRequest->Timeout = kConfigTimeout;
    EditForm = new TFeatureSubDialog(
        this, *ConfigRequest,
        {.Name = "MultiConfigControlEditForm",
         .Fields = {{"Config Control ID", "cbxCtrlID", Config::ControlId, FieldKind::Combo},
                    {"Config Action", "cbxCfgAction", Config::Action, FieldKind::Combo}},
         .CloseCaption = "Close",
         .OnOpen =
             [this](bool) {
                 EditForm->setWindowTitle(QStringLiteral("Multiple Configuration Control Edit:") +
                                          ToWidgetText(DeviceAddress));
                 ConfigRequest->Control(Config::ControlId)->setEnabled(false);
             },
         .Run = [this](bool) { return WriteAction(); }});
    EditForm->SetButton->setObjectName("btnSet");
    EditForm->CancelButton->setObjectName("btnClose");
    connect(Find<ReportListView>("ListView1"), &ReportListView::doubleClicked, this, [this] { EditClick(); });
}

void TMultipleConfigControlForm::EditClick() {
    if (ConfigRequest->ListView->SelectedRow() >= 0) {
        EditForm->Open(false);
    }
}

WriteOutcome TMultipleConfigControlForm::WriteAction() {
    if (ConfigRequest->ShownOption(Config::Action) == ConfigImageAction::Active) {
        return WriteWithProgress(*ConfigRequest, WriteStep{}, ReReadAfterWrite::Always,
                                 {.Caption = "Set Configuration",
                                  .Prompt = "Active Configuration is processing...",
                                  .TickLimit = kActivationTicks});
    }
    return ConfigRequest->Write(OneSet(ReReadAfterWrite::Always));
}

#include "moc_multipleconfigcontrolform.cpp"
