#include "forms/routing/summertimeform.h"

#include "forms/routing/timechecks.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/featurerequest.h"
#include "framework/msgpanel.h"
#include "mib/oid_system.h"
#include "mib/summertime.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vknumbertext.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>

namespace Summer = ClockStatus;

namespace {

// The cell width of the design; wider where the lists' names need it.
constexpr int kEditWidth = 240;
constexpr int kPointRows[] = {Summer::RepeatStart, Summer::RepeatEnd, Summer::AnnualStart, Summer::AnnualEnd};

int CellOf(int row) {
    return row - Summer::RepeatStart;
}

// The SNMP value a part's list shows, 0 for none.
int Chosen(const QComboBox* list, const VkOptionList& options) {
    if (list->currentIndex() < 0) {
        return 0;
    }
    const std::string value = options.LabelToValue(FromWidgetText(list->currentText()));
    return static_cast<int>(ParseInteger(value, 0, 65535).value_or(0));
}

} // namespace

TSummerTimeForm::TSummerTimeForm(QWidget* owner)
    : TConfigForm(owner),
      SummerRequest(std::make_unique<FeatureRequest>(this, Summer::Array.defs, SVT_SV, 0)) {
    setWindowTitle(QStringLiteral("Summer Time"));
    SummerRequest->Asynchronous = 0;
    Editor = SetEditor(SummerRequest.get());
    StatusTarget statusLine;
    statusLine.UseBar(Editor->MsgPanel->MsgBar);
    SummerRequest->UseStatusTarget(statusLine);
    Editor->SetEditWidth(CellWidth());
    Editor->SetVarFormat(Summer::Offset, "%i{n30x120l3}");
    BuildRepeatCell(Summer::RepeatStart);
    BuildRepeatCell(Summer::RepeatEnd);
    BuildAnnualCell(Summer::AnnualStart);
    BuildAnnualCell(Summer::AnnualEnd);

    Editor->Buttons->RefreshButton->OnClick = [this](QObject*) { ReadSettings(); };
    Editor->Buttons->SetCheckedButton->OnClick = [this](QObject*) { SetCheckedClick(); };
    if (auto* status = qobject_cast<QComboBox*>(Editor->Editor->Rows[Summer::Status].control)) {
        connect(status, &QComboBox::activated, this,
                [this] { RunGuarded([this] { ShowRowsForStatus(); }, this); });
    }
    Editor->Editor->SetRowText(Summer::Status, "repeating");
    ShowRowsForStatus();
    Editor->Editor->Arrange(true);
    Editor->ShowChild(Editor->Editor);
    Editor->FitHostForm(this);
}

int TSummerTimeForm::CellWidth() const {
    // A repeating point's three lists take a fifth of the cell each: the cell is wide enough for the
    // longest name of each list, in this dialog's font.
    int part = 0;
    for (const VkOptionList* options : {&MonthOptions, &WeekOfMonthOptions, &WeekDayOptions}) {
        QComboBox probe;
        probe.setFont(font());
        options->FillComboBox(&probe);
        part = std::max(part, probe.sizeHint().width());
    }
    return std::max(kEditWidth, 5 * part);
}

TSummerTimeForm::~TSummerTimeForm() {
    // The request is this form's: it is stopped and awaited before it goes.
    FormClose();
}

bool TSummerTimeForm::event(QEvent* event) {
    if (event->type() == WM_CONFIGFORM_REFRESH) {
        // The first read is the form's own, once it is shown.
        RunGuarded([this] { ReadSettings(); }, this);
        return true;
    }
    return TConfigForm::event(event);
}

TSummerTimeForm::Cell& TSummerTimeForm::ReplaceRowEdit(int row) {
    _sSetComponentsProperties& props = Editor->Editor->Rows[static_cast<std::size_t>(row)];
    QWidget* edit = props.control;
    SummerRequest->Unbind(row);
    auto* panel = new QWidget(edit->parentWidget());
    panel->setGeometry(edit->geometry());
    panel->setEnabled(edit->isEnabled());
    panel->setObjectName(QStringLiteral("Cell%1").arg(CellOf(row) + 1));
    delete edit;
    props.kind = sckPanel;
    props.control = panel;
    panel->show();
    Cell& cell = Cells[static_cast<std::size_t>(CellOf(row))];
    cell.Panel = panel;
    return cell;
}

void TSummerTimeForm::BuildRepeatCell(int row) {
    Cell& cell = ReplaceRowEdit(row);
    const int width = cell.Panel->width();
    const int height = cell.Panel->height();
    // Month (octet 3), week of the month (octet 0), day of the week (octets 1-2), hour, minute.
    const struct {
        int Offset;
        int32_t Syntax;
        const VkOptionList* Options;
    } lists[] = {{3, VkSyntax::uint8, &MonthOptions},
                 {0, VkSyntax::uint8, &WeekOfMonthOptions},
                 {1, VkSyntax::uint16, &WeekDayOptions}};
    for (int k = 0; k < 3; ++k) {
        auto* list = new QComboBox(cell.Panel);
        list->setGeometry(k * width / 5, 0, width / 5, height);
        SummerRequest->BindComboBoxEx(row, lists[k].Offset, lists[k].Syntax, lists[k].Options, list);
        cell.Lists.push_back(list);
    }
    AddClockEdits(cell, row, 4, 3 * width / 5, width / 5);
}

void TSummerTimeForm::BuildAnnualCell(int row) {
    Cell& cell = ReplaceRowEdit(row);
    const int width = cell.Panel->width();
    const int height = cell.Panel->height();
    // Day (octet 0), month (octet 1), hour (octet 2), minute (octet 3).
    auto* day = new QLineEdit(cell.Panel);
    day->setGeometry(0, 0, width / 4 - 4, height);
    day->setToolTip(QStringLiteral("Day"));
    SummerRequest->BindFormatEx(row, 0, VkSyntax::uint8, nullptr, "%i", day);
    auto* month = new QComboBox(cell.Panel);
    month->setGeometry(width / 4, 0, width / 4 - 4, height);
    SummerRequest->BindComboBoxEx(row, 1, VkSyntax::uint8, &MonthOptions, month);
    cell.Lists.push_back(month);
    cell.Edits.push_back(day);
    AddClockEdits(cell, row, 2, 2 * width / 4, width / 4);
}

void TSummerTimeForm::AddClockEdits(Cell& cell, int row, int octet, int left, int width) {
    const int height = cell.Panel->height();
    for (int k = 0; k < 2; ++k) {
        auto* edit = new QLineEdit(cell.Panel);
        edit->setGeometry(left + k * width + 4, 0, width - 4, height);
        edit->setToolTip(k == 0 ? QStringLiteral("Hour") : QStringLiteral("Minute"));
        SummerRequest->BindFormatEx(row, octet + k, VkSyntax::uint8, nullptr, "%i", edit);
        cell.Edits.push_back(edit);
    }
    auto* colon = new QLabel(QStringLiteral(":"), cell.Panel);
    QFont bold = colon->font();
    bold.setBold(true);
    colon->setFont(bold);
    colon->move(left + width, 2);
}

void TSummerTimeForm::ShowRowsForStatus() {
    TEditsPanel* rows = Editor->Editor;
    const std::string status = rows->GetRowText(Summer::Status);
    const bool repeating = status == "repeating";
    const bool annual = status == "annual";
    for (int row : kPointRows) {
        const bool shown = row <= Summer::RepeatEnd ? repeating : annual;
        if (shown) {
            rows->ShowRow(row);
        } else {
            rows->HideRow(row);
            rows->UncheckRow(row);
        }
    }
    rows->Arrange(false);
}

void TSummerTimeForm::ReadSettings() {
    // The request shown, as the generic dialog's own reads make it.
    CurrentRequest = SummerRequest.get();
    VkSNMPVarList& vars = SummerRequest->VarList;
    const auto read = [this] {
        try {
            SummerRequest->Read();
        } catch (const std::exception& e) {
            SummerRequest->ShowStatus(e.what());
        }
    };
    {
        // The status alone decides which points are read.
        SkipFlagsGuard others(vars);
        for (int i = Summer::Offset; i <= Summer::AnnualEnd; ++i) {
            others.Skip(i);
        }
        read();
    }
    ShowRowsForStatus();
    SkipFlagsGuard hidden(vars);
    const std::string status = Editor->Editor->GetRowText(Summer::Status);
    for (int row : kPointRows) {
        const bool shown = row <= Summer::RepeatEnd ? status == "repeating" : status == "annual";
        if (!shown) {
            hidden.Skip(row);
        }
    }
    read();
}

bool TSummerTimeForm::RowTicked(int row) const {
    return Editor->Editor->Rows[static_cast<std::size_t>(row)].box->isChecked();
}

bool TSummerTimeForm::ValidateSettings() {
    TEditsPanel* rows = Editor->Editor;
    const std::string status = rows->GetRowText(Summer::Status);
    if (status.empty()) {
        // Without a status there is nothing to write: the user learns why, ticked row or not.
        ShowInformation(QStringLiteral("Please choose Summer Time Status."), this);
        return false;
    }
    if (RowTicked(Summer::Offset) && !rows->GetRowText(Summer::Offset).empty() &&
        !IsSummerTimeOffset(rows->GetRowText(Summer::Offset))) {
        ShowInformation(QStringLiteral("Summer Time Offset must choose from {30, 60, 90, 120}."), this);
        return false;
    }
    PointVerdict verdict = PointVerdict::Pass;
    if (status == "repeating") {
        const auto point = [this](int row) {
            const Cell& cell = Cells[static_cast<std::size_t>(CellOf(row))];
            return RepeatPoint{.Ticked = RowTicked(row),
                               .Month = Chosen(cell.Lists[0], MonthOptions),
                               .Week = Chosen(cell.Lists[1], WeekOfMonthOptions),
                               .WeekDay = Chosen(cell.Lists[2], WeekDayOptions),
                               .Hour = FromWidgetText(cell.Edits[0]->text()),
                               .Minute = FromWidgetText(cell.Edits[1]->text())};
        };
        const RepeatPoint start = point(Summer::RepeatStart);
        const RepeatPoint end = point(Summer::RepeatEnd);
        verdict = CheckRepeatTimes(start, end);
    } else if (status == "annual") {
        const auto point = [this](int row) {
            const Cell& cell = Cells[static_cast<std::size_t>(CellOf(row))];
            return AnnualPoint{.Ticked = RowTicked(row),
                               .Day = FromWidgetText(cell.Edits[0]->text()),
                               .Month = Chosen(cell.Lists[0], MonthOptions),
                               .Hour = FromWidgetText(cell.Edits[1]->text()),
                               .Minute = FromWidgetText(cell.Edits[2]->text())};
        };
        verdict = CheckAnnualTimes(point(Summer::AnnualStart), point(Summer::AnnualEnd));
    }
    if (verdict == PointVerdict::SameMonth) {
        ShowInformation(QStringLiteral("From month and To month should not be the same."), this);
    } else if (verdict == PointVerdict::TimeError) {
        ShowInformation(QStringLiteral("Time error."), this);
    }
    return verdict == PointVerdict::Pass;
}

void TSummerTimeForm::MarkEmptyCells() {
    for (const Cell& cell : Cells) {
        bool empty = false;
        for (const QComboBox* list : cell.Lists) {
            empty = empty || list->currentIndex() < 0;
        }
        for (const QLineEdit* edit : cell.Edits) {
            empty = empty || edit->text().isEmpty();
        }
        cell.Panel->setProperty("text", empty ? QString() : QStringLiteral("-"));
    }
}

SetCheckedOutcome TSummerTimeForm::WriteRows(std::initializer_list<int> rows) {
    SkipFlagsGuard others(SummerRequest->VarList);
    for (int i = 0; i < SummerRequest->VarList.Count(); ++i) {
        if (std::find(rows.begin(), rows.end(), i) == rows.end()) {
            others.Skip(i);
        }
    }
    bool ticked = false;
    for (int row : rows) {
        ticked = ticked || RowTicked(row);
    }
    return ticked ? Editor->SetCheckedClick(Editor->Buttons->SetCheckedButton)
                  : SetCheckedOutcome::NothingChecked;
}

SetCheckedOutcome TSummerTimeForm::SetCheckedClick() {
    if (!ValidateSettings()) {
        return SetCheckedOutcome::NothingChecked;
    }
    MarkEmptyCells();
    const SetCheckedOutcome first = WriteRows({Summer::Status});
    if (first != SetCheckedOutcome::Written && first != SetCheckedOutcome::NothingChecked) {
        return first; // the status was refused (or never sent): the points are not written
    }
    const std::string status = Editor->Editor->GetRowText(Summer::Status);
    if (status == "repeating") {
        return WriteRows({Summer::Offset, Summer::RepeatStart, Summer::RepeatEnd});
    }
    if (status == "annual") {
        return WriteRows({Summer::Offset, Summer::AnnualStart, Summer::AnnualEnd});
    }
    return WriteRows({Summer::Offset});
}

#include "moc_summertimeform.cpp"
