#include "framework/snmpeditorpanel.h"

#include "framework/bitmapbutton.h"
#include "framework/blockingmodeguard.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/widgetflags.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vksnmprequest2edits.h"
#include "snmp/vktypedvalue.h"

#include <exception>
#include <optional>

#include <QCheckBox>
#include <QLineEdit>

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* owner, VkSNMPRequest2Edits* request)
    : TSNMPPanel(owner, nullptr, request) {
    Editor = new TEditsPanel(ClientPanel, request);
    Buttons->SetCheckedButton->OnClick = [this](QObject* sender) { SetCheckedClick(sender); };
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
    for (int i = 0; i < Editor->RowCount(); ++i) {
        const _sSetComponentsProperties& row = Editor->Rows[static_cast<size_t>(i)];
        auto* edit = qobject_cast<QLineEdit*>(row.control);
        // Only what the user can type is checked: a value the program put into a locked edit is not
        // the user's to mend.
        if (!row.box->isChecked() || edit == nullptr || edit->isReadOnly() || !edit->isEnabledTo(window()) ||
            !edit->isVisibleTo(window())) {
            continue;
        }
        std::optional<std::string> breach = Request->InputRules->RuleBreach(edit);
        if (!breach && i < Request->VarList.Count()) {
            if (const std::optional<std::string> value =
                    TypedValueBreach(Request->VarList.Item(i), FromWidgetText(edit->text(), edit))) {
                breach = FieldMessage(Request->VarList.Item(i).label, *value);
            }
        }
        if (breach) {
            if (!breach->empty()) {
                ShowWarning(ToWidgetText(*breach), window());
            }
            edit->setFocus(Qt::OtherFocusReason);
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
    bool emptyItem = false;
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
            } else if (Tag(row.control) != TEditsPanel::kRowStatusTag && vars.Item(i).value == "active" &&
                       !ShownFlag(row.box)) {
                // A RowStatus that reads active is not written back unless its row asks for it.
                skips.Skip(i);
            }
            if ((vars.Item(i).access & VkAccess::invalid) == 0 && Editor->IsRowEmpty(i) &&
                i != kNeverEmptyRow) {
                emptyItem = true;
            }
        }
        if (emptyItem) {
            ShowWarning(QStringLiteral("Some items are empty!"), window());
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
                Request->MessageIndex = 1;
                Request->ShowStatus(e.what());
                if (Tag(sender) == kCloseAfterWriteTag) {
                    // An Add or Edit dialog has no status bar of its own: the user must see why it stays.
                    ShowError(QString::fromStdString(e.what()), window());
                }
            }
        }
    }
    if (outcome == SetCheckedOutcome::Written && Tag(sender) == kCloseAfterWriteTag) {
        auto* button = qobject_cast<QWidget*>(sender);
        if (TSNMPPanel* panel = HostPanel(button); panel != nullptr && !panel->HostForm.isNull()) {
            panel->HostForm->close();
        }
    }
    return outcome;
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
