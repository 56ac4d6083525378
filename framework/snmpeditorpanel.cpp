#include "framework/snmpeditorpanel.h"

#include "framework/bitmapbutton.h"
#include "framework/blockingmodeguard.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/msgpanel.h"
#include "framework/untickedchanges.h"
#include "framework/varvaluesguard.h"
#include "framework/widgetflags.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest2edits.h"

#include <exception>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QStringList>

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* owner, VkSNMPRequest2Edits* request)
    : TSNMPPanel(owner, nullptr, request) {
    Editor = new TEditsPanel(ClientPanel, request);
    Buttons->SetCheckedButton->OnClick = [this](QObject* sender) { SetCheckedAndReadAgain(sender); };
    Buttons->SetCheckedButton->setEnabled(false);
    Buttons->CheckAllButton->OnClick = [this](QObject* sender) { CheckAllClick(sender); };
    Buttons->ClearChecksButton->OnClick = [this](QObject* sender) { ClearChecksClick(sender); };
    Editor->ArrangeCtrlBtn(Buttons);
    ShowChild(Editor);
}

void TSNMPEditorPanel::SetEditWidth(int width) {
    Editor->SetEditWidth(width);
    ShowChild(Editor);
    if (!HostForm.isNull()) {
        FitHostForm(HostForm);
    }
}

void TSNMPEditorPanel::CheckRowTakesFormat(int row) const {
    if (row < 0 || row >= Editor->RowCount()) {
        throw AppException("Unknow UI Control type!");
    }
    const _sSetComponentsProperties& r = Editor->Rows[static_cast<size_t>(row)];
    if (r.kind == sckComboBox) {
        throw AppException("Can not set Var format to a ComboBox!");
    }
    if ((r.kind != sckReadOnlyEdit && r.kind != sckEdit) || qobject_cast<QLineEdit*>(r.control) == nullptr) {
        throw AppException("Unknow UI Control type!");
    }
}

void TSNMPEditorPanel::SetVarFormat(int row, const std::string& format) {
    CheckRowTakesFormat(row);
    auto* edit = qobject_cast<QLineEdit*>(Editor->Rows[static_cast<size_t>(row)].control);
    Request->Unbind(row);
    Request->BindFormat(row, format, edit);
}

void TSNMPEditorPanel::SetVarFormatWithCheck(int row, const std::string& format,
                                             VkEditConstraint::CheckFunction check) {
    CheckRowTakesFormat(row);
    auto* edit = qobject_cast<QLineEdit*>(Editor->Rows[static_cast<size_t>(row)].control);
    Request->Unbind(row);
    Request->BindChecked(row, format, edit, std::move(check));
}

bool TSNMPEditorPanel::TickedRowsKeepTheirRules() {
    for (int i = 0; i < Editor->RowCount() && i < Request->VarList.Count(); ++i) {
        const _sSetComponentsProperties& row = Editor->Rows[static_cast<size_t>(i)];
        auto* edit = qobject_cast<QLineEdit*>(row.control);
        // Only what the user can type is checked: a value the program put into a locked edit is not
        // the user's to mend.
        // Nor is a value the write leaves out because the switch does not have its object.
        if (!row.box->isChecked() || edit == nullptr || edit->isReadOnly() || !edit->isEnabledTo(window()) ||
            !edit->isVisibleTo(window()) || Request->SwitchLacksObjectOf(i)) {
            continue;
        }
        // An index row the user can type into names a new row (an Add dialog): it must name one.
        const bool index = i < Request->VarList.IndexCount;
        if (!(index ? Request->CheckWrittenIndexEdit(edit, i) : Request->CheckWrittenEdit(edit, i, true))) {
            return false;
        }
    }
    return true;
}

SetCheckedOutcome TSNMPEditorPanel::SetCheckedClick(QObject* sender) {
    VkSNMPVarList& vars = Request->VarList;
    bool anyTicked = false;
    for (int i = vars.IndexCount; i < vars.Count() && i < Editor->RowCount(); ++i) {
        anyTicked = anyTicked || Editor->Rows[static_cast<size_t>(i)].box->isChecked();
    }
    if (!anyTicked) {
        return SetCheckedOutcome::NothingChecked; // the index rows alone are no write
    }
    // A read still filling the list ends first; nothing of the write touches the list before.
    if (!Request->AwaitTurnToWrite()) {
        return SetCheckedOutcome::Refused;
    }
    // The rows left out keep their values as read across the write (which empties the values it does not
    // send), so that a row the user changed but did not tick is still found changed by the next write.
    const UntickedRows unticked = NoteUntickedRows();
    VarValuesGuard valuesAsRead(vars, unticked.LeftOut);
    // A write pressed while the editor is read waits for the read; the values that read brings are
    // newer than those noted here.
    const uint64_t repliesBefore = Request->RepliesRead();
    // The ticked rows that give no value: their captions, and the first combo box among them that
    // shows a value its list does not name.
    QStringList emptyRows;
    QString unnamedValueRow;
    SetCheckedOutcome outcome = SetCheckedOutcome::Refused;
    {
        // The request blocks and the unticked rows are left out for this one write only, also when the
        // preparation or the write fails.
        BlockingModeGuard blocking(*Request);
        SkipFlagsGuard skips(vars);
        for (int i = vars.IndexCount; i < vars.Count() && i < Editor->RowCount(); ++i) {
            const _sSetComponentsProperties& row = Editor->Rows[static_cast<size_t>(i)];
            if (!row.box->isChecked()) {
                skips.Skip(i);
            } else if (Tag(row.control) != TEditsPanel::kRowStatusTag && Editor->GetRowText(i) == "active" &&
                       !ShownFlag(row.box)) {
                // A RowStatus that shows active is not written back unless its row asks for it. What the
                // row shows counts, not the list's value: a read may have put another row's there.
                skips.Skip(i);
            }
            // A row whose object the switch does not have is left out and named by the write, empty or not.
            if ((vars.Item(i).access & VkAccess::invalid) == 0 && Editor->IsRowEmpty(i) &&
                i != kNeverEmptyRow && !Request->SwitchLacksObjectOf(i)) {
                const QString caption = RowCaption(i);
                emptyRows.push_back(caption);
                const auto* combo = qobject_cast<const QComboBox*>(row.control);
                if (unnamedValueRow.isEmpty() && combo != nullptr && ShowsValueOutOfList(combo)) {
                    unnamedValueRow =
                        caption + QStringLiteral(": the switch's value ") + combo->placeholderText() +
                        QStringLiteral(" is not one of its choices. Pick one, or untick the row.");
                }
            }
        }
        if (!unnamedValueRow.isEmpty()) {
            ShowWarning(unnamedValueRow, window());
            outcome = SetCheckedOutcome::ItemsEmpty;
        } else if (!emptyRows.isEmpty()) {
            ShowWarning(QStringLiteral("Some items are empty!\nFill in or untick: ") +
                            emptyRows.join(QStringLiteral(", ")) + u'.',
                        window());
            outcome = SetCheckedOutcome::ItemsEmpty;
        } else if (!TickedRowsKeepTheirRules()) {
            outcome = SetCheckedOutcome::RuleBroken;
        } else {
            try {
                // The controls are read once every check has passed: a refused write changes nothing. The
                // request reads them itself, so that a variable they give no value (an object the switch
                // does not have) is left out, and a write left with nothing says so.
                if (Request->Set(false, true, "", nullptr)) {
                    outcome = SetCheckedOutcome::Written;
                }
            } catch (const std::exception& e) {
                // A failure while the write was prepared or sent is the write's.
                bool boxShown = false;
                if (Request->LastSetCarriedNothing()) {
                    boxShown = Request->ShowNothingWritten(e.what());
                } else {
                    Request->MessageIndex = 1;
                    Request->ShowStatus(e.what());
                }
                if (Tag(sender) == kCloseAfterWriteTag && !boxShown) {
                    // An Add or Edit dialog has no status bar of its own: the user must see why it stays.
                    ShowError(QString::fromStdString(e.what()), window());
                }
            }
        }
    }
    if (Request->RepliesRead() != repliesBefore) {
        valuesAsRead.Release();
    }
    const std::string notice = TellUntickedRows(unticked, outcome, sender);
    if (outcome == SetCheckedOutcome::Written) {
        const std::string& told = Request->WriteTold();
        lastTaken_ = {.Told = (told.empty() ? LibraryMessages.Line(0) : told) +
                              (notice.empty() ? std::string() : " " + notice + "."),
                      .ChangedLeftOut = unticked.Changed};
    }
    if (outcome == SetCheckedOutcome::Written && Tag(sender) == kCloseAfterWriteTag) {
        auto* button = qobject_cast<QWidget*>(sender);
        if (TSNMPPanel* panel = HostPanel(button); panel != nullptr && !panel->HostForm.isNull()) {
            panel->HostForm->close();
        }
    }
    return outcome;
}

QString TSNMPEditorPanel::RowCaption(int row) const {
    const QString label = ToWidgetText(Request->VarList.Item(row).label).trimmed();
    return label.endsWith(u':') ? label.chopped(1).trimmed() : label;
}

StatusTarget TSNMPEditorPanel::MsgBarTarget() const {
    StatusTarget target;
    if (MsgPanel != nullptr) {
        target.UseBar(MsgPanel->MsgBar);
    }
    return target;
}

TSNMPEditorPanel::UntickedRows TSNMPEditorPanel::NoteUntickedRows() const {
    std::vector<int> leftOut;
    for (int i = 0; i < Editor->RowCount() && i < Request->VarList.Count(); ++i) {
        if (!Editor->Rows[static_cast<std::size_t>(i)].box->isChecked()) {
            leftOut.push_back(i);
        }
    }
    return {.LeftOut = std::move(leftOut),
            .Changed = Editor->ChangedUntickedRows(),
            .LinesBefore = MsgBarTarget().LinesShown()};
}

void TSNMPEditorPanel::SetCheckedAndReadAgain(QObject* sender) {
    if (SetCheckedClick(sender) != SetCheckedOutcome::Written || Tag(sender) == kCloseAfterWriteTag ||
        IsWalkKind(Request->VarList.Kind)) {
        return; // nothing taken, the dialog gone, or a list's row that its list reads again
    }
    if (Request->RepliesRead() == 0) {
        return; // nothing read is shown yet: the dialog's first read, still to come, shows the values
    }
    Request->KeepShownOnNextRead(lastTaken_.ChangedLeftOut);
    Request->CarryIntoNextRead(lastTaken_.Told);
    Request->Active = 1;
    try {
        // Part of the press, as the write it follows: it holds the window until the switch has answered.
        BlockingModeGuard blocking(*Request);
        Request->GetReportingFailure();
    } catch (const std::exception& e) {
        Request->CarryIntoNextRead({});
        Request->KeepShownOnNextRead({});
        Request->ShowStatus(e.what());
    }
}

std::string TSNMPEditorPanel::TellUntickedRows(const UntickedRows& unticked, SetCheckedOutcome outcome,
                                               QObject* sender) {
    if (unticked.Changed.empty() ||
        (outcome != SetCheckedOutcome::Written && outcome != SetCheckedOutcome::Refused)) {
        return {}; // nothing was sent: the user mends what was refused and writes again
    }
    std::vector<std::string> captions;
    for (int row : unticked.Changed) {
        captions.push_back(FromWidgetText(RowCaption(row)));
    }
    const std::string notice = UntickedChangesNotice(captions);
    if (MsgPanel != nullptr) {
        QStatusBar* bar = MsgPanel->MsgBar;
        bar->showMessage(StatusWithNotice(MsgBarTarget().LinesShown() != unticked.LinesBefore,
                                          bar->currentMessage(), notice));
    }
    // A dialog that closes after the write leaves no status line of its own to read it in.
    if (outcome == SetCheckedOutcome::Written && Tag(sender) == kCloseAfterWriteTag) {
        const auto* button = qobject_cast<const QWidget*>(sender);
        ShowInformation(ToWidgetText(notice), button != nullptr ? button->window() : window());
    }
    return notice;
}

void TSNMPEditorPanel::CheckAllClick(QObject*) {
    for (auto& row : Editor->Rows) {
        if (EnabledFlag(row.box)) {
            row.box->setChecked(true);
        }
    }
    if (Editor->CountChecked() > 0) {
        if (TCtrlBtnPanel* buttons = HostButtonColumn(Editor)) {
            buttons->SetCheckedButton->setEnabled(true);
        }
    }
}

void TSNMPEditorPanel::ClearChecksClick(QObject*) {
    for (auto& row : Editor->Rows) {
        if (EnabledFlag(row.box)) {
            row.box->setChecked(false);
        }
    }
    if (Editor->CountChecked() == 0) {
        if (TCtrlBtnPanel* buttons = HostButtonColumn(Editor)) {
            buttons->SetCheckedButton->setEnabled(false);
        }
    }
}

#include "moc_snmpeditorpanel.cpp"
