#include "forms/routing/summertimeform.h"

#include "forms/routing/timechecks.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/featurerequest.h"
#include "framework/msgpanel.h"
#include "framework/scopeexit.h"
#include "framework/writesequence.h"
#include "mib/oid_system.h"
#include "mib/summertime.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vknumbertext.h"

#include <algorithm>
#include <iterator>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace Summer = ClockStatus;

namespace {

// The cell width of the design; wider where its parts need it.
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

// The control of a point's part: the lists are the month (then a repeating point's week and day of the
// week), the edits an annual point's day, then the hour and the minute.
QWidget* SummerPartControl(const TSummerTimeForm::Cell& cell, PointPart part) {
    if (part <= PointPart::WeekDay) {
        return cell.Lists[static_cast<std::size_t>(part)];
    }
    const std::size_t fromEnd = part == PointPart::Minute ? 1 : part == PointPart::Hour ? 2 : 3;
    return cell.Edits[cell.Edits.size() - fromEnd];
}

// Every variable of the list but those given is left out of the request's next read or write.
void SkipAllBut(SkipFlagsGuard& skips, int count, const std::vector<int>& kept) {
    for (int i = 0; i < count; ++i) {
        if (std::find(kept.begin(), kept.end(), i) == kept.end()) {
            skips.Skip(i);
        }
    }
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
    // A write whose outcome is unknown is followed by a read of what the switch holds.
    SummerRequest->ReReadWhenUnknown = 1;
    Editor->SetVarFormat(Summer::Offset, "%i{n30x120l3}");
    BuildRepeatCell(Summer::RepeatStart);
    BuildRepeatCell(Summer::RepeatEnd);
    BuildAnnualCell(Summer::AnnualStart);
    BuildAnnualCell(Summer::AnnualEnd);
    Editor->SetEditWidth(CellWidth());

    Editor->Buttons->RefreshButton->OnClick = [this](QObject*) { ReadSettings(); };
    Editor->Buttons->SetCheckedButton->OnClick = [this](QObject*) { SetCheckedClick(); };
    if (auto* status = qobject_cast<QComboBox*>(Editor->Editor->Rows[Summer::Status].control)) {
        connect(status, &QComboBox::activated, this,
                [this] { RunGuarded([this] { StatusPicked(); }, this); });
    }
    Editor->Editor->SetRowText(Summer::Status, "repeating");
    ShowRowsForStatus();
    Editor->Editor->Arrange(true);
    Editor->ShowChild(Editor->Editor);
    Editor->FitHostForm(this);
}

int TSummerTimeForm::CellWidth() const {
    // The design's width, or what the widest cell's parts need side by side.
    int width = kEditWidth;
    for (const Cell& cell : Cells) {
        width = std::max(width, cell.Panel->layout()->sizeHint().width());
    }
    return width;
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
    // The parts side by side, each as wide as its texts need: none lies over another.
    auto* parts = new QHBoxLayout(panel);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(4);
    delete edit;
    props.kind = sckPanel;
    props.control = panel;
    panel->show();
    Cell& cell = Cells[static_cast<std::size_t>(CellOf(row))];
    cell.Panel = panel;
    return cell;
}

void TSummerTimeForm::AddList(Cell& cell, int row, int octet, int32_t syntax, const VkOptionList* options) {
    auto* list = new QComboBox(cell.Panel);
    cell.Panel->layout()->addWidget(list);
    SummerRequest->BindComboBoxEx(row, octet, syntax, options, list);
    cell.Lists.push_back(list);
}

void TSummerTimeForm::AddEdit(Cell& cell, int row, int octet, const char* hint) {
    auto* edit = new QLineEdit(cell.Panel);
    edit->setToolTip(QString::fromLatin1(hint));
    cell.Panel->layout()->addWidget(edit);
    // A day, an hour or a minute takes two digits: the edit is as wide as they need.
    SummerRequest->BindFormatEx(row, octet, VkSyntax::uint8, nullptr, "%i{l2}", edit);
    cell.Edits.push_back(edit);
}

void TSummerTimeForm::BuildRepeatCell(int row) {
    Cell& cell = ReplaceRowEdit(row);
    // Month (octet 3), week of the month (octet 0), day of the week (octets 1-2), hour, minute.
    AddList(cell, row, 3, VkSyntax::uint8, &MonthOptions);
    AddList(cell, row, 0, VkSyntax::uint8, &WeekOfMonthOptions);
    AddList(cell, row, 1, VkSyntax::uint16, &WeekDayOptions);
    AddClockEdits(cell, row, 4);
}

void TSummerTimeForm::BuildAnnualCell(int row) {
    Cell& cell = ReplaceRowEdit(row);
    // Day (octet 0), month (octet 1), hour (octet 2), minute (octet 3).
    AddEdit(cell, row, 0, "Day");
    AddList(cell, row, 1, VkSyntax::uint8, &MonthOptions);
    AddClockEdits(cell, row, 2);
}

void TSummerTimeForm::AddClockEdits(Cell& cell, int row, int octet) {
    AddEdit(cell, row, octet, "Hour");
    auto* colon = new QLabel(QStringLiteral(":"), cell.Panel);
    QFont bold = colon->font();
    bold.setBold(true);
    colon->setFont(bold);
    cell.Panel->layout()->addWidget(colon);
    AddEdit(cell, row, octet + 1, "Minute");
    // The cell is as tall as its tallest part.
    cell.Panel->resize(cell.Panel->width(),
                       std::max(cell.Panel->height(), cell.Panel->layout()->sizeHint().height()));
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
    // The status alone decides which points are read.
    ReadOnly({Summer::Status});
    ShowRowsForStatus();
    pointsRead_.clear();
    std::vector<int> settings{Summer::Offset};
    const std::vector<int> shown = ShownPointRows();
    settings.insert(settings.end(), shown.begin(), shown.end());
    ReadOnly(settings);
    pointsRead_ = shown;
}

void TSummerTimeForm::StatusPicked() {
    ShowRowsForStatus();
    // The points of the mode picked that no read since the last Refresh brought: the switch holds them,
    // and they show as it holds them (those read before keep what the user made of them).
    std::vector<int> unread;
    for (int row : ShownPointRows()) {
        if (std::find(pointsRead_.begin(), pointsRead_.end(), row) == pointsRead_.end()) {
            unread.push_back(row);
        }
    }
    if (unread.empty()) {
        return;
    }
    ReadOnly(unread);
    pointsRead_.insert(pointsRead_.end(), unread.begin(), unread.end());
}

std::vector<int> TSummerTimeForm::ShownPointRows() const {
    const std::string status = Editor->Editor->GetRowText(Summer::Status);
    std::vector<int> shown;
    for (int row : kPointRows) {
        if (row <= Summer::RepeatEnd ? status == "repeating" : status == "annual") {
            shown.push_back(row);
        }
    }
    return shown;
}

void TSummerTimeForm::ReadOnly(const std::vector<int>& vars) {
    SkipFlagsGuard others(SummerRequest->VarList);
    SkipAllBut(others, SummerRequest->VarList.Count(), vars);
    try {
        SummerRequest->Read();
    } catch (const std::exception& e) {
        SummerRequest->ShowStatus(e.what());
    }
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
    PointCheck check;
    int startRow = Summer::RepeatStart;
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
        check = CheckRepeatTimes(point(Summer::RepeatStart), point(Summer::RepeatEnd));
    } else if (status == "annual") {
        const auto point = [this](int row) {
            const Cell& cell = Cells[static_cast<std::size_t>(CellOf(row))];
            return AnnualPoint{.Ticked = RowTicked(row),
                               .Day = FromWidgetText(cell.Edits[0]->text()),
                               .Month = Chosen(cell.Lists[0], MonthOptions),
                               .Hour = FromWidgetText(cell.Edits[1]->text()),
                               .Minute = FromWidgetText(cell.Edits[2]->text())};
        };
        check = CheckAnnualTimes(point(Summer::AnnualStart), point(Summer::AnnualEnd));
        startRow = Summer::AnnualStart;
    }
    if (check.Verdict == PointVerdict::SameMonth) {
        ShowInformation(QStringLiteral("From month and To month should not be the same."), this);
    } else if (check.Verdict == PointVerdict::TimeError) {
        // The message names the point and its part, and the focus goes to that part.
        const int row = startRow + (check.AtEnd ? 1 : 0);
        const Cell& cell = Cells[static_cast<std::size_t>(CellOf(row))];
        const std::string fault = PointFaultText(check, FromWidgetText(cell.Lists[0]->currentText()));
        ShowInformation(
            ToWidgetText("Time error. " + SummerRequest->CaptionOfVariable(row) + ": " + fault + "."), this);
        SummerPartControl(cell, check.Part)->setFocus();
    }
    return check.Verdict == PointVerdict::Pass;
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

SetCheckedOutcome TSummerTimeForm::WriteRows(const std::vector<int>& rows) {
    SkipFlagsGuard others(SummerRequest->VarList);
    SkipAllBut(others, SummerRequest->VarList.Count(), rows);
    const bool ticked = std::any_of(rows.begin(), rows.end(), [this](int row) { return RowTicked(row); });
    return ticked ? Editor->SetCheckedClick(Editor->Buttons->SetCheckedButton)
                  : SetCheckedOutcome::NothingChecked;
}

SetCheckedOutcome TSummerTimeForm::SetCheckedClick() {
    if (!ValidateSettings()) {
        return SetCheckedOutcome::NothingChecked;
    }
    MarkEmptyCells();
    const std::string status = Editor->Editor->GetRowText(Summer::Status);
    std::vector<int> rest{Summer::Offset};
    if (status == "repeating" || status == "annual") {
        const int start = status == "repeating" ? Summer::RepeatStart : Summer::AnnualStart;
        rest.insert(rest.end(), {start, start + 1});
    }
    std::vector<int> ticked;
    std::copy_if(rest.begin(), rest.end(), std::back_inserter(ticked),
                 [this](int row) { return RowTicked(row); });
    // Of the two SETs, each named should the write stop at it: the status, and the rest ticked.
    const std::string statusStep =
        RowTicked(Summer::Status) ? FieldsText(*SummerRequest, {Summer::Status}) : "";
    const std::string restStep = FieldsText(*SummerRequest, ticked);
    const ScopeExit untold([this] {
        SummerRequest->UnsentOnFailure.clear();
        SummerRequest->TakenOnFailure.clear();
        SummerRequest->StepOnFailure.clear();
        SummerRequest->WriteCommunityAnswered = 0;
    });
    // A status the switch refuses (or may have applied) leaves the rest unsent: its failure says what.
    SummerRequest->UnsentOnFailure = UnsentFieldsText(*SummerRequest, ticked);
    SummerRequest->StepOnFailure = restStep.empty() ? "" : statusStep;
    const SetCheckedOutcome first = WriteRows({Summer::Status});
    if (first != SetCheckedOutcome::Written && first != SetCheckedOutcome::NothingChecked) {
        return first; // the status was refused (or never sent): the points are not written
    }
    // After a status the switch took: the rest tells it as taken, and should it get no answer, the
    // write community the switch answered the status with is not in question.
    const bool statusTaken = first == SetCheckedOutcome::Written;
    SummerRequest->UnsentOnFailure.clear();
    SummerRequest->TakenOnFailure = statusTaken ? statusStep : "";
    SummerRequest->StepOnFailure = statusTaken ? restStep : "";
    SummerRequest->WriteCommunityAnswered = statusTaken ? 1 : 0;
    return WriteRows(rest);
}

#include "moc_summertimeform.cpp"
