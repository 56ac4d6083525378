#include "forms/routing/routeredistributform.h"

#include "forms/routing/routechecks.h"
#include "framework/rowdeletion.h"
#include "framework/validationlist.h"
#include "mib/oid_permodel.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vknumbertext.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Redistribution = RedistributionTypeTable;

TRouteRedistributForm::TRouteRedistributForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 560, .Height = 480}) {
    RedistributionRequest = AddRequest(
        {.Array = &Redistribution::Array,
         .Kind = MVT_UMV,
         .Fields =
             {{.Name = "Src_ComboBox", .Var = Redistribution::SourceProtocol, .Kind = FieldKind::Combo},
              {.Name = "DST_ComboBox", .Var = Redistribution::DestinationProtocol, .Kind = FieldKind::Combo},
              {.Name = "ComboBox3", .Var = Redistribution::Type, .Kind = FieldKind::Combo, .Hidden = true},
              // Eight characters, as the edit takes: held by the rule, which never cuts what is pasted.
              {"Metric (0..16)", "MetricEdit", Redistribution::Metric, FieldKind::Edit,
               "%u{n0x4294967295l8}"},
              {.Name = "StComboBox",
               .Var = Redistribution::RowStatus,
               .Kind = FieldKind::Combo,
               .Hidden = true}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Rows = {.Status = Redistribution::RowStatus,
                  .AfterModeChange = [this](bool rowSelected) { FollowSelection(rowSelected); }},
         .Buttons = {RefreshButton("RefreshBtn"),
                     {.Name = "EditBtn",
                      .Caption = "Set",
                      .Run = [this] { EditBtnClick(); },
                      .Mode = ButtonMode::RowMode},
                     {.Name = "AddBtn",
                      .Caption = "Add",
                      .Run = [this] { AddBtnClick(); },
                      .Mode = ButtonMode::AddMode},
                     {.Name = "DeleteBtn",
                      .Caption = "Delete",
                      .Run = [this] { DeleteBtnClick(); },
                      .Mode = ButtonMode::RowMode},
                     CloseButton("CloseBtn")}});
    if (auto* metric = RedistributionRequest->ControlAs<QLineEdit>(Redistribution::Metric)) {
        FormRows()->labelForField(metric)->setObjectName("Label5");
    }
    BuildTypeButtons();
    for (int var : {Redistribution::SourceProtocol, Redistribution::DestinationProtocol}) {
        if (auto* combo = RedistributionRequest->ControlAs<QComboBox>(var)) {
            connect(combo, &QComboBox::activated, this, [this] { ProtocolChange(); });
        }
    }
}

void TRouteRedistributForm::BuildTypeButtons() {
    auto* group = new QGroupBox(QStringLiteral("Type"), this);
    auto* grid = new QGridLayout(group);
    types_ = new QButtonGroup(this);
    for (std::size_t k = 0; k < TypeButtons.size(); ++k) {
        auto* button = new QRadioButton(QString::fromLatin1(kRouteTypeCaptions[k]), group);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(k + 1));
        grid->addWidget(button, static_cast<int>(k) / 3, static_cast<int>(k) % 3);
        types_->addButton(button, static_cast<int>(k) + 1);
        TypeButtons[k] = button;
    }
    TypeButtons[0]->hide(); // "other" is never offered
    connect(types_, &QButtonGroup::idClicked, this,
            [this](int type) { RedistributionRequest->SelectOption(Redistribution::Type, type); });
    FormRows()->addRow(group);
}

int32_t TRouteRedistributForm::Protocol(int var) const {
    return RedistributionRequest->ShownOption(var).value_or(0);
}

void TRouteRedistributForm::ProtocolChange() {
    const int32_t source = Protocol(Redistribution::SourceProtocol);
    const int32_t destination = Protocol(Redistribution::DestinationProtocol);
    if (source != 0 && source == destination) {
        ShowInformation(QStringLiteral("Source protocol can't be same with destination protocol."), this);
        return;
    }
    const std::optional<MetricBound> bound = RedistributionMetricBound(destination);
    if (!bound) {
        return; // no destination chosen: the label and the types stay as they are
    }
    if (QWidget* label = FormRows()->labelForField(RedistributionRequest->Control(Redistribution::Metric))) {
        static_cast<QLabel*>(label)->setText(QString::fromLatin1(bound->Label));
    }
    const RouteTypes allowed = RedistributableTypes(destination, source);
    for (std::size_t k = 0; k < TypeButtons.size(); ++k) {
        TypeButtons[k]->setEnabled(allowed[k]);
    }
}

void TRouteRedistributForm::UntickTypes() {
    types_->setExclusive(false);
    for (QRadioButton* button : TypeButtons) {
        button->setChecked(false);
        button->setEnabled(true);
    }
    types_->setExclusive(true);
}

void TRouteRedistributForm::FollowSelection(bool rowSelected) {
    const ReportListView* list = RedistributionRequest->ListView;
    const int row = list->SelectedRow();
    UntickTypes();
    if (!rowSelected || row < 0) {
        return;
    }
    // The row's type, as the list shows it, ticks its radio button.
    const std::string caption = RouteTypeCaption(FromWidgetText(list->ItemText(row, Redistribution::Type)));
    for (QRadioButton* button : TypeButtons) {
        if (FromWidgetText(button->text()) == caption) {
            button->setChecked(true);
        }
    }
    ProtocolChange();
}

bool TRouteRedistributForm::CheckWrite() {
    const int32_t source = Protocol(Redistribution::SourceProtocol);
    const int32_t destination = Protocol(Redistribution::DestinationProtocol);
    const std::optional<MetricBound> bound = RedistributionMetricBound(destination);
    const std::string metric = FromWidgetText(RedistributionRequest->ControlText(Redistribution::Metric));
    const auto beyondBound = [&] {
        // A text that is no number counts as 0, which every bound takes.
        return bound && !metric.empty() && ParseUnsigned64(metric).value_or(0) > bound->Max;
    };
    return PassValidation(
        {{[&] { return source != 0 && source == destination; },
          "Source protocol can't be same with destination protocol."},
         {beyondBound, bound ? bound->Refusal : "", RedistributionRequest->Control(Redistribution::Metric)}},
        this);
}

std::vector<int> TRouteRedistributForm::LeftOut(bool adding) const {
    std::vector<int> leaveOut;
    if (RedistributionRequest->ControlText(Redistribution::Metric).isEmpty()) {
        leaveOut.push_back(Redistribution::Metric);
    }
    if (adding && types_->checkedButton() == nullptr) {
        leaveOut.push_back(Redistribution::Type);
    }
    return leaveOut;
}

void TRouteRedistributForm::AddBtnClick() {
    if (!CheckWrite()) {
        return;
    }
    RedistributionRequest->Write({.Steps = {CreateRowStep(*RedistributionRequest, LeftOut(true))},
                                  .ReRead = ReReadAfterWrite::Always});
}

void TRouteRedistributForm::EditBtnClick() {
    if (RedistributionRequest->ListView->SelectedRow() < 0 || !CheckWrite()) {
        return;
    }
    // The type, the metric (unless empty) and the row status as read.
    RedistributionRequest->Write(
        {.Steps = {{.LeaveOut = LeftOut(false)}}, .ReRead = ReReadAfterWrite::Always});
}

void TRouteRedistributForm::DeleteBtnClick() {
    if (RedistributionRequest->ListView->SelectedRow() >= 0) {
        DeleteSelectedRow(*RedistributionRequest, Redistribution::RowStatus, "destroy");
    }
}

#include "moc_routeredistributform.cpp"
