#include "forms/switching/garpform.h"

#include "mib/oid_bridging.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace Garp = PBridgeJoinTimeTable;

namespace {

constexpr const char* kTimerRule = "%i{n100x100000l6}";

// Puts the unit "Milliseconds" after the edit in its form row.
void AddUnit(QFormLayout* rows, QLineEdit* edit) {
    int row = -1;
    QFormLayout::ItemRole role{};
    rows->getWidgetPosition(edit, &row, &role);
    if (row < 0) {
        return;
    }
    auto* field = new QWidget(edit->parentWidget());
    auto* layout = new QHBoxLayout(field);
    layout->setContentsMargins(0, 0, 0, 0);
    rows->removeWidget(edit);
    layout->addWidget(edit, 1);
    layout->addWidget(new QLabel(QStringLiteral("Milliseconds"), field));
    rows->setWidget(row, QFormLayout::FieldRole, field);
}

} // namespace

TGARPForm::TGARPForm(QWidget* owner) : TFeatureForm(owner, {.Width = 624, .Height = 292}) {
    GarpRequest = AddRequest(
        {.Array = &Garp::Array,
         .Kind = MVT_FMV,
         .Fields = {{"GARP Join Time           (100....100000)", "GarpJoinTime", Garp::JoinTime,
                     FieldKind::Edit, kTimerRule},
                    {"GARP Leave Time       (100....100000)", "GarpLeaveTime", Garp::LeaveTime,
                     FieldKind::Edit, kTimerRule},
                    {"GARP Leave All Time   (100....100000)", "GarpLeaveAllTime", Garp::LeaveAllTime,
                     FieldKind::Edit, kTimerRule}},
         .List = "LV_dot1dPortGarpEntry",
         .Counter = "ST_Count",
         // Refresh keeps the timers the edits show.
         .Rows = {.RefreshClearsEditor = false, .Fixed = true},
         .Buttons = {{.Name = "RefreshBtn", .Caption = "Refresh", .Run = [this] { RefreshBtnClick(); }},
                     {.Name = "SetBtn", .Caption = "Set", .Run = [this] { SetBtnClick(); }},
                     CloseButton("btn1")}});
    for (const char* name : {"GarpJoinTime", "GarpLeaveTime", "GarpLeaveAllTime"}) {
        AddUnit(FormRows(), Find<QLineEdit>(name));
    }
    // A click on the list while the table is read stops the read: the rows that arrived can be edited,
    // the row clicked among them.
    GarpRequest->ListView->viewport()->installEventFilter(this);
    GarpRequest->SetEndOfRead([this](const VkSNMPError&) {
        if (GarpRequest->ListView->SelectedRow() >= 0) {
            for (const char* name : {"GarpJoinTime", "GarpLeaveTime", "GarpLeaveAllTime"}) {
                Find<QLineEdit>(name)->setEnabled(true);
            }
        }
    });
}

bool TGARPForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && GarpRequest != nullptr && GarpRequest->ListView &&
        watched == GarpRequest->ListView->viewport() && GarpRequest->Busy != 0) {
        GarpRequest->Active = 0;
    }
    return TFeatureForm::eventFilter(watched, event);
}

void TGARPForm::RefreshBtnClick() {
    if (!GarpRequest->DataComplete()) {
        return;
    }
    Refresh();
}

void TGARPForm::SetBtnClick() {
    if (!GarpRequest->DataComplete()) {
        // Nothing is written while the table is read; the user is told so rather than left guessing.
        ShowInformation(ToWidgetText(GarpRequest->StillReadingText()), this);
        return;
    }
    GarpRequest->Write(OneSet(ReReadAfterWrite::Always));
}

#include "moc_garpform.cpp"
