#include "forms/routing/timerangeform.h"

#include "forms/routing/timechecks.h"
#include "framework/validationlist.h"
#include "mib/oid_system.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace Range = TimeRangeWeekDaysTable;

namespace {

constexpr const char* kDayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

} // namespace

TTimeRangeForm::TTimeRangeForm(QWidget* owner) : TFeatureForm(owner, {.Width = 600, .Height = 460}) {
    RangeRequest = AddRequest(
        {.Array = &Range::Array,
         .Kind = MVT_UMV,
         .Fields = {{.Name = "edtName", .Var = Range::Name, .Rule = "%s"},
                    {.Name = "edtweekdays", .Var = Range::WeekDays, .Hidden = true},
                    {.Name = "edtStart", .Var = Range::StartTime, .Rule = "%s"},
                    {.Name = "edtEnd", .Var = Range::EndTime, .Rule = "%s"},
                    {.Name = "cbxStatus", .Var = Range::Status, .Kind = FieldKind::Combo, .Hidden = true}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Rows = {.Status = Range::Status, .AfterModeChange = [this](bool) { ShowWeekDays(); }},
         .Buttons = {RefreshButton("btnGet"),
                     ChangeRowButton(
                         "btnSet", [this] { EditClick(); }, "Edit"),
                     CreateRowButton("btnAdd", [this] { AddClick(); }),
                     // Status destroy alone: what was typed into the row's fields is no part of removing it.
                     DeleteRowButton("btnDelete"), StopButton("btnStop"), CloseButton("btnClose")}});
    FormRows()->addRow(new QLabel(QStringLiteral("(Time hh:mm:ss )"), this));
    BuildDayBoxes();
}

void TTimeRangeForm::BuildDayBoxes() {
    auto* group = new QGroupBox(QStringLiteral("Weekdays"), this);
    auto* grid = new QGridLayout(group);
    for (std::size_t day = 0; day < DayBoxes.size(); ++day) {
        auto* box = new QCheckBox(QString::fromLatin1(kDayNames[day]), group);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(day + 1));
        grid->addWidget(box, static_cast<int>(day) / 4, static_cast<int>(day) % 4);
        DayBoxes[day] = box;
    }
    FormRows()->addRow(group);
}

void TTimeRangeForm::BuildWeekDays() {
    WeekDays ticked{};
    for (std::size_t day = 0; day < DayBoxes.size(); ++day) {
        ticked[day] = DayBoxes[day]->isChecked();
    }
    RangeRequest->ControlAs<QLineEdit>(Range::WeekDays)->setText(ToWidgetText(WeekDaysText(ticked)));
}

void TTimeRangeForm::ShowWeekDays() {
    const WeekDays days = WeekDaysOf(FromWidgetText(RangeRequest->ControlText(Range::WeekDays)));
    for (std::size_t day = 0; day < DayBoxes.size(); ++day) {
        DayBoxes[day]->setChecked(days[day]);
    }
}

bool TTimeRangeForm::ValidateRange() {
    BuildWeekDays();
    const auto empty = [this](int var) {
        return [this, var] { return RangeRequest->ControlText(var).isEmpty(); };
    };
    return PassValidation(
        {{empty(Range::WeekDays), "Please input the weekdays"},
         {empty(Range::StartTime), "Please select the daily start time",
          RangeRequest->Control(Range::StartTime)},
         {empty(Range::EndTime), "Please select the daily end time", RangeRequest->Control(Range::EndTime)}},
        this);
}

void TTimeRangeForm::AddClick() {
    // The name is the new range's index: without one the switch would make a range that has no name.
    QWidget* name = RangeRequest->Control(Range::Name);
    const bool named = PassValidation({{[this] { return RangeRequest->ControlText(Range::Name).isEmpty(); },
                                        "Please input the time range name", name}},
                                      this);
    if (named && ValidateRange()) {
        RangeRequest->Write({.Steps = {CreateRowStep(*RangeRequest)}, .ReRead = ReReadAfterWrite::Always});
    }
}

void TTimeRangeForm::EditClick() {
    // The range's columns with the Status it was read with.
    if (ValidateRange()) {
        RangeRequest->Write({.Steps = {WriteStep{}}, .ReRead = ReReadAfterWrite::Always});
    }
}

#include "moc_timerangeform.cpp"
