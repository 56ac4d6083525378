#include "forms/switching/stpinfoform.h"

#include "forms/switching/stptimers.h"
#include "framework/formcontrols.h"
#include "framework/progressform2.h"
#include "framework/scopeexit.h"
#include "framework/validationlist.h"
#include "mib/oid_bridging.h"
#include "mib/oid_permodel.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vksnmprequest2edits.h"

#include <memory>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace Bridge = StpVersionHelloTime;
namespace Algorithm = DeviceSpanningTreeAlgorithm;

namespace {

// The bridge group waits this long for each reply (in 10 ms).
constexpr int32_t kBridgeTimeout = 300;
constexpr const char* kMstp = "mstp";

QLabel* RedNote(QWidget* parent, const char* name, const char* text) {
    auto* note = new QLabel(ToWidgetText(text), parent);
    note->setObjectName(name);
    note->setStyleSheet(QStringLiteral("color: red;"));
    return note;
}

} // namespace

TSTP_Info::TSTP_Info(QWidget* owner) : TFeatureForm(owner, {.Width = 381, .Height = 359}) {
    setWindowTitle(ToWidgetText("Spanning Tree Control : " + DeviceAddress));
    // This dialog keeps its designed size on every screen.
    resize(381, 359);
    EditorRequest = AddRequest(
        {.Array = &Bridge::Array,
         .Blocking = true,
         .Fields =
             {{"STP Version", "Combo_STPVersion", Bridge::Version, FieldKind::Combo},
              {"Max Age (600-4000)", "ET_AgingTime", Bridge::MaxAge, FieldKind::Edit, "%i{n600x4000l4a}"},
              {"Hello Time (100-200)", "ET_HelloTime", Bridge::HelloTime, FieldKind::Edit, "%i{n100x200l3a}"},
              {"Forward Delay (400-3000)", "ET_ForwardDelay", Bridge::ForwardDelay, FieldKind::Edit,
               "%i{n400x3000l4a}"},
              {"Max Hops (6-40)", "ET_Priority", Bridge::MaxHops, FieldKind::Edit, "%i{n6x40l2a}"},
              {"TX Hold Count (1-10)", "ED_TxHoldCount", Bridge::TxHoldCount, FieldKind::Edit,
               "%i{n1x10l2a}"},
              {.Name = "Combo_BPDU", .Var = Bridge::ForwardingBpdu, .Kind = FieldKind::Combo},
              {.Name = "NNIBPDUADDRESSComboBox", .Var = Bridge::NniBpduAddress, .Kind = FieldKind::Combo}},
         .Buttons = {RefreshButton("BT_Get"),
                     {.Name = "BT_Set", .Caption = "Set", .Run = [this] { BT_SetClick(); }},
                     CloseButton("Button1")}});
    EditorRequest->Timeout = kBridgeTimeout;
    VersionRequest = AddRequest({.Array = &StpVersion::Array,
                                 .Blocking = true,
                                 .Fields = {{.Caption = "STP Version",
                                             .Name = "lbstpversion",
                                             .Var = StpVersion::Version,
                                             .Kind = FieldKind::Label,
                                             .Hidden = true}}});
    // Of the connected model; another device has none, and its label stays empty.
    AlgorithmStateRequest = AddRequest({.Array = &Algorithm::Array,
                                        .Blocking = true,
                                        .Fields = {{.Name = "lbMSTPState",
                                                    .Var = Algorithm::SpanningTreeAlgorithm,
                                                    .Kind = FieldKind::Label,
                                                    .Hidden = true}}});
    FormRows()->addRow(RedNote(this, "lblNote1", "Notes : 2*(Forward Delay - 100) >= Max Age"));
    FormRows()->addRow(RedNote(this, "lblNote2", "Max Age >=  2*(Hello Time + 100)"));

    helloTime_ = Find<QLineEdit>("ET_HelloTime");
    version_ = Find<QComboBox>("Combo_STPVersion");
    EditorRequest->SetEndOfRead([this](const VkSNMPError& error) {
        if (error.Code == 0) {
            helloTimeRead_ = helloTime_->text();
        }
        ApplyHelloTimeRule(version_->currentText());
    });
    connect(version_, &QComboBox::activated, this, [this] { ApplyHelloTimeRule(version_->currentText()); });
}

void TSTP_Info::ApplyHelloTimeRule(const QString& version) {
    if (version == kMstp) {
        helloTime_->setEnabled(false);
        PaintControl(helloTime_, ControlColour::Menu);
        helloTime_->clear();
        return;
    }
    helloTime_->setEnabled(true);
    PaintControl(helloTime_, ControlColour::Window);
    if (helloTime_->text().isEmpty()) {
        helloTime_->setText(helloTimeRead_);
    }
}

void TSTP_Info::BT_SetClick() {
    const bool mstp = version_->currentText() == kMstp;
    const std::string maxAge = FromWidgetText(EditorRequest->ControlText(Bridge::MaxAge));
    const std::string forwardDelay = FromWidgetText(EditorRequest->ControlText(Bridge::ForwardDelay));
    const std::string maxHops = FromWidgetText(EditorRequest->ControlText(Bridge::MaxHops));
    const std::string helloTime = FromWidgetText(helloTime_->text());
    const std::string refusal = CheckStpTimers({.MaxAge = maxAge,
                                                .ForwardDelay = forwardDelay,
                                                .MaxHops = maxHops,
                                                .HelloTime = helloTime,
                                                .WithHelloTime = !mstp});
    if (!refusal.empty()) {
        EditorRequest->ShowText(refusal);
        // An empty field has the focus, in the order the check takes them.
        FocusFirstEmpty({EditorRequest->Control(Bridge::MaxHops), EditorRequest->Control(Bridge::MaxAge),
                         EditorRequest->Control(Bridge::ForwardDelay), helloTime_});
        return;
    }
    const WriteOutcome outcome =
        EditorRequest->Write(mstp ? WritePlan{.Steps = {{.LeaveOut = {Bridge::HelloTime}}}} : OneSet());
    if (outcome != WriteOutcome::Written) {
        return;
    }
    // The switch reports the new version once the change has taken effect; while spanning tree runs
    // that takes a while.
    if (MainWindow.StpVersionRequest != nullptr) {
        try {
            MainWindow.StpVersionRequest->Get();
        } catch (const std::exception& e) {
            EditorRequest->ShowText(e.what());
        }
    }
    const QString reported = MainWindow.ST_STPVersion ? MainWindow.ST_STPVersion->text() : QString();
    if (version_->currentText() == reported || Find<QLabel>("lbMSTPState")->text() != "enabled") {
        return;
    }
    auto progress = std::make_unique<TProgressForm2>(this);
    ProgressForm2 = progress.get();
    ScopeExit clear([] { ProgressForm2 = nullptr; });
    progress->setWindowTitle(QStringLiteral("Set STP Progress"));
    progress->LB_Prompt->setText(QStringLiteral("Change STP Version is processing..."));
    progress->exec();
}

#include "moc_stpinfoform.cpp"
