#include "forms/routing/currenttimeform.h"

#include "forms/routing/timechecks.h"
#include "mib/oid_system.h"
#include "platform/contentwidth.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

#include <QComboBox>
#include <QLineEdit>

namespace Clock = ClockTimeCapacity;

TCurrentTimeForm::TCurrentTimeForm(QWidget* owner) : TFeatureForm(owner, {.Width = 460, .Height = 200}) {
    ClockRequest = AddRequest(
        {.Array = &Clock::Array,
         .Fields = {{.Caption = "Time Capacity", .Name = "timecapacityEdit"},
                    {"Current Clock (e.g.:  2007-5-26,15:30:15.0)", "currentclockEdit", Clock::CurrentClock,
                     FieldKind::Edit, "%s{l22}"},
                    {.Name = "cbxReset", .Var = Clock::ClockResetOnReboot, .Kind = FieldKind::Combo}},
         .Buttons = {RefreshButton("GetButton"),
                     {.Name = "SetButton", .Caption = "Set", .Run = [this] { SetButtonClick(); }},
                     CloseButton("CloseButton")},
         .OnRow = [this](VkSNMPVarList& list) { ShowTimeCapacity(list); }});
    Find<QLineEdit>("timecapacityEdit")->setEnabled(false);
    // Wide enough for every source the switch may name.
    FitEditToTexts(Find<QLineEdit>("timecapacityEdit"), {ToWidgetText(TimeCapacityText("F0"))});
    Find<QComboBox>("cbxReset")->setEnabled(false);
}

void TCurrentTimeForm::ShowTimeCapacity(const VkSNMPVarList& list) {
    const std::string& capacity = list.Item(Clock::TimeCapacity).value;
    if (!capacity.empty()) { // nothing read leaves the text as it was
        Find<QLineEdit>("timecapacityEdit")->setText(ToWidgetText(TimeCapacityText(capacity)));
    }
}

void TCurrentTimeForm::SetButtonClick() {
    auto* clock = ClockRequest->ControlAs<QLineEdit>(Clock::CurrentClock);
    if (clock->text().isEmpty()) {
        ShowInformation(QStringLiteral("The Current Edit should not be empty!"), this);
        clock->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The clock is the only writable variable.
    ClockRequest->Write(OneSet());
}

#include "moc_currenttimeform.cpp"
