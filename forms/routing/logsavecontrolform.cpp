#include "forms/routing/logsavecontrolform.h"

#include "mib/oid_system.h"
#include "mib/optionvalues.h"
#include "platform/promptservice.h"

#include <QComboBox>

namespace Save = SyslogMethod;

TLogSaveControlForm::TLogSaveControlForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 400, .Height = 170}) {
    SaveRequest =
        AddRequest({.Array = &Save::Array,
                    .Blocking = true,
                    .Fields = {{"Log Save Method", "cbxLogSaveMethod", Save::Method, FieldKind::Combo},
                               {"Log SaveTime Interval", "EdLogSavetimeInterval", Save::TimeInterval,
                                FieldKind::Edit, "%i{n1x65535l5a}"}},
                    .Buttons = {RefreshButton("btnRefresh"),
                                {.Name = "btnSet", .Caption = "Set", .Run = [this] { SetClick(); }}}});
    SaveRequest->SetEndOfRead([this](const VkSNMPError&) { MethodChange(); });
    if (auto* method = SaveRequest->ControlAs<QComboBox>(Save::Method)) {
        connect(method, &QComboBox::activated, this, [this] { MethodChange(); });
    }
}

void TLogSaveControlForm::MethodChange() {
    if (QWidget* interval = SaveRequest->Control(Save::TimeInterval)) {
        interval->setEnabled(SaveRequest->ShownOption(Save::Method) == LogSaveMethod::TimeInterval);
    }
}

void TLogSaveControlForm::SetClick() {
    if (SaveRequest->Busy != 0) {
        return;
    }
    const std::optional<int32_t> method = SaveRequest->ShownOption(Save::Method);
    if (!method) {
        ShowInformation(QStringLiteral("You should choose Log Save Method."), this);
        SaveRequest->Control(Save::Method)->setFocus(Qt::OtherFocusReason);
        SaveRequest->StartRead();
        return;
    }
    // The interval goes to the switch with the time-interval method only.
    std::vector<int> leaveOut;
    if (*method != LogSaveMethod::TimeInterval) {
        leaveOut.push_back(Save::TimeInterval);
    }
    SaveRequest->Write({.Steps = {{.LeaveOut = std::move(leaveOut)}}, .ReRead = ReReadAfterWrite::Always});
}

#include "moc_logsavecontrolform.cpp"
