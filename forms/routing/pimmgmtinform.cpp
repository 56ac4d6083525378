#include "forms/routing/pimmgmtinform.h"

#include "forms/routing/routechecks.h"
#include "mib/oid_multicast.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/vknumbertext.h"

#include <QLineEdit>

namespace Pim = PimProbeTime;

TPIMmgmtInform::TPIMmgmtInform(QWidget* owner) : TFeatureForm(owner, {.Width = 420, .Height = 200}) {
    TimerRequest = AddRequest(
        {.Array = &Pim::Array,
         .Blocking = true,
         .Fields = {{"Register Probe Time", "ProtimeEdit", Pim::ProbeTime, FieldKind::Edit, "%i{n1x127l3}"},
                    {"Register Suppression Time", "SuptimeEdit", Pim::SuppressionTime, FieldKind::Edit,
                     "%i{n3x255l3}"}},
         .Buttons = {RefreshButton("GetButton"),
                     {.Name = "SetButton", .Caption = "Set", .Run = [this] { SetTimes(); }},
                     CloseButton("CloseButton")}});
}

void TPIMmgmtInform::SetTimes() {
    if (!TimerRequest->CheckInputRules()) {
        return;
    }
    auto* probeEdit = TimerRequest->ControlAs<QLineEdit>(Pim::ProbeTime);
    auto* suppressionEdit = TimerRequest->ControlAs<QLineEdit>(Pim::SuppressionTime);
    const QString probeText = probeEdit->text();
    const QString suppressionText = suppressionEdit->text();
    const auto number = [](const QString& text) {
        return ParseInteger(FromWidgetText(text), 0, 255).value_or(0);
    };
    // The switch's current suppression time decides the order; the user's times are put back after.
    if (!TimerRequest->Read()) {
        return;
    }
    const int64_t current = number(suppressionEdit->text());
    probeEdit->setText(probeText);
    suppressionEdit->setText(suppressionText);
    const PimWriteOrder order = PimTimerWriteOrder(number(probeText), number(suppressionText), current);
    if (order == PimWriteOrder::Refused) {
        ShowInformation(
            QStringLiteral("Register probe time must less than the half of register suppression time!"),
            this);
        return;
    }
    const WriteStep probe{.LeaveOut = {Pim::SuppressionTime}};
    const WriteStep suppression{.LeaveOut = {Pim::ProbeTime}};
    TimerRequest->Write({.Steps = order == PimWriteOrder::ProbeFirst ? std::vector{probe, suppression}
                                                                     : std::vector{suppression, probe},
                         .ReRead = ReReadAfterWrite::Always});
}

#include "moc_pimmgmtinform.cpp"
