#include "framework/snmplistviewpanel.h"

#include "framework/bitmapbutton.h"
#include "framework/blockingmodeguard.h"
#include "framework/closedwrites.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/listviewpanel.h"
#include "framework/msgpanel.h"
#include "framework/optionoutofcombo.h"
#include "framework/requestwait.h"
#include "framework/scopeexit.h"
#include "framework/varvaluesguard.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <exception>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolTip>

namespace {

constexpr const char* kSelectEntry = "Please select a entry ";

void EnableRowButtons(TCtrlBtnPanel* buttons, bool enabled) {
    buttons->EditButton->setEnabled(enabled);
    buttons->DeleteButton->setEnabled(enabled);
}

} // namespace

std::string RowHintText(const std::vector<std::string>& captions, const std::vector<std::string>& texts) {
    size_t longest = 0;
    for (const auto& caption : captions) {
        longest = std::max(longest, caption.size());
    }
    std::string hint;
    for (size_t c = 0; c < captions.size(); ++c) {
        hint += captions[c];
        hint.append(longest - captions[c].size(), '\t');
        hint += "  ";
        hint += c < texts.size() ? texts[c] : std::string();
        hint += '\n';
    }
    return hint;
}

TSNMPListViewPanel::TSNMPListViewPanel(QWidget* owner, VkSNMPRequest2Edits* request)
    : TSNMPEditorPanel(owner, request) {
    List = new TListViewPanel(ClientPanel, request);
    ReportListView* view = List->ListView;
    view->viewport()->installEventFilter(this);
    connect(view, &ReportListView::ItemCountChanged, this, [this] { ListCountChange(); });
    if (QItemSelectionModel* selection = view->selectionModel()) {
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { UpdateRowButtons(); });
    }

    Buttons->RefreshButton->OnClick = [this](QObject* sender) { RefreshClick(sender); };
    Buttons->EditButton->OnClick = [this](QObject* sender) { EditClick(sender); };
    Buttons->AddButton->OnClick = [this](QObject* sender) { AddClick(sender); };
    Buttons->StopButton->OnClick = [this](QObject* sender) { StopClick(sender); };
    Buttons->DeleteButton->OnClick = [this](QObject* sender) { DeleteClick(sender); };
    List->ArrangeCtrlBtn(Buttons);
    if (Editor->HasNoWritableRow()) {
        Buttons->EditButton->hide();
        Buttons->ArrangeButtons();
    }
    ShowChild(List);
    BeforeAdd = [this](QObject* sender) { ClearRowsBeforeAdd(sender); };
    OnListDblClick = [this] { ListDblClick(); };
}

bool TSNMPListViewPanel::OffersOption(int row, const std::string& value) const {
    if (row < 0 || row >= Editor->RowCount() || Editor->Rows[static_cast<size_t>(row)].kind != sckComboBox) {
        return false;
    }
    const auto* combo = qobject_cast<const QComboBox*>(Editor->Rows[static_cast<size_t>(row)].control);
    return combo != nullptr && combo->findText(ToWidgetText(value), Qt::MatchExactly) >= 0;
}

void TSNMPListViewPanel::SetAddStatus(int row, const std::string& value) {
    if (!OffersOption(row, value)) {
        throw AppException("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" + value);
    }
    List->AddStatusIndex = row;
    List->AddStatusValue = value;
    Buttons->AddButton->show();
    Buttons->ArrangeButtons();
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const std::string& value) {
    if (!OffersOption(row, value)) {
        throw AppException("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:" + value);
    }
    List->DeleteStatusIndex = row;
    List->DeleteStatusValue = value;
    Buttons->DeleteButton->show();
    Buttons->ArrangeButtons();
}

void TSNMPListViewPanel::ShowStopButton() {
    Buttons->StopButton->show();
    Buttons->ArrangeButtons();
}

void TSNMPListViewPanel::RefreshClick(QObject* sender) {
    if (Request->Asynchronous && Request->Busy) {
        return;
    }
    EnableRowButtons(Buttons, false);
    TSNMPPanel::RefreshClick(sender);
    ListCountChange();
}

void TSNMPListViewPanel::ListCountChange() {
    // The count box agrees with the rows on the screen.
    Buttons->CountText->setText(QString::number(List->ShownCount()));
}

void TSNMPListViewPanel::UpdateRowButtons() {
    EnableRowButtons(Buttons, List->SelectedRow() >= 0);
}

void TSNMPListViewPanel::ListClick() {
    try {
        Request->Active = 0;
        if (List->SelectedRow() >= 0) {
            EnableRowButtons(Buttons, true);
        } else {
            EnableRowButtons(Buttons, false);
            Editor->ClearRows();
        }
    } catch (const std::exception&) {
        ShowInformation(QString::fromLatin1(kSelectEntry), this);
    }
}

void TSNMPListViewPanel::ListDblClick() {
    if (List->SelectedRow() < 0) {
        return;
    }
    // The Edit button's handler runs whether the button is shown or enabled; its failures are ignored.
    if (const BitmapButton::Handler handler = Buttons->EditButton->OnClick) {
        try {
            handler(Buttons->EditButton);
        } catch (...) {
        }
    }
}

QString TSNMPListViewPanel::ListMouseMove(int x, int y) const {
    const ReportListView* view = List->ListView;
    const int row = view->RowAt(QPoint(x, y));
    if (row < 0) {
        return {};
    }
    std::vector<std::string> captions;
    std::vector<std::string> texts;
    const QHeaderView* header = view->header();
    for (int visual = 0; visual < view->ColumnCount(); ++visual) {
        const int column = header->logicalIndex(visual);
        captions.push_back(FromWidgetText(view->ColumnCaption(column)));
        texts.push_back(FromWidgetText(view->ItemText(row, column), view));
    }
    return ToWidgetText(RowHintText(captions, texts), view);
}

bool TSNMPListViewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == List->ListView->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                RunGuarded([this] { ListClick(); }, this);
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (OnListDblClick) {
                auto handler = OnListDblClick;
                RunGuarded([&] { handler(); }, this);
            }
            break;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            const QString hint = ListMouseMove(help->pos().x(), help->pos().y());
            if (hint.isEmpty()) {
                QToolTip::hideText();
            } else {
                QToolTip::showText(help->globalPos(), hint, List->ListView->viewport());
            }
            return true;
        }
        default:
            break;
        }
    }
    return TSNMPEditorPanel::eventFilter(watched, event);
}

void TSNMPListViewPanel::ClearRowsBeforeAdd(QObject*) {
    Editor->ClearRows();
}

void TSNMPListViewPanel::AddClick(QObject* sender) {
    Request->Active = 1;
    if (BeforeAdd) {
        BeforeAdd(sender);
    }
    ShowAddDialog();
    if (AfterAdd) {
        AfterAdd(sender);
    }
}

void TSNMPListViewPanel::EditClick(QObject* sender) {
    if (BeforeEdit) {
        BeforeEdit(sender);
    }
    ShowEditDialog();
    if (AfterEdit) {
        AfterEdit(sender);
    }
}

QString TSNMPListViewPanel::DialogCaption(const char* suffix) const {
    QString caption;
    QWidget* parent = parentWidget();
    const QTabWidget* tabs = nullptr;
    if (parent != nullptr && parent->parentWidget() != nullptr) {
        tabs = qobject_cast<const QTabWidget*>(parent->parentWidget()->parentWidget());
    }
    if (parent != nullptr && parent->isWindow()) {
        caption = parent->windowTitle();
    } else if (tabs != nullptr && tabs->indexOf(parent) >= 0) {
        caption = tabs->tabText(tabs->indexOf(parent)) + QStringLiteral(": ") + ToWidgetText(DeviceAddress);
    } else if (!HostForm.isNull()) {
        caption = HostForm->windowTitle();
    }
    return caption + QString::fromLatin1(suffix);
}

struct TSNMPListViewPanel::RowDialog {
    const char* suffix = "";
    bool writeEnabled = false;
    std::function<void(TSNMPPanel&)> prepare;
};

void TSNMPListViewPanel::RunRowDialog(RowDialog& spec) {
    QDialog dialog(window());
    dialog.setWindowTitle(DialogCaption(spec.suffix));
    Request->SetMessageOwner(&dialog);
    ScopeExit ownerBack([this] { Request->SetMessageOwner(HostForm.data()); });

    auto* panel = new TSNMPPanel(&dialog, MsgPanel, Request);
    // The editor comes back hidden, scrolled to the top, into this panel, whatever happens to the dialog.
    ScopeExit editorBack([this] {
        Editor->hide();
        Editor->setParent(ClientPanel);
        Editor->ScrollBox->verticalScrollBar()->setValue(0);
        Editor->ScrollBox->horizontalScrollBar()->setValue(0);
    });
    BitmapButton* write = panel->Buttons->SetCheckedButton;
    write->OnClick = [this](QObject* sender) { SetCheckedClick(sender); };
    SetTag(write, kCloseAfterWriteTag);
    write->setEnabled(spec.writeEnabled);
    panel->Buttons->CheckAllButton->OnClick = [this](QObject* sender) { CheckAllClick(sender); };
    panel->Buttons->ClearChecksButton->OnClick = [this](QObject* sender) { ClearChecksClick(sender); };

    spec.prepare(*panel);

    // Closed (Escape, the window's close) while its write waits for the list's read: the write is not
    // sent, and the list's window says so.
    QObject::connect(&dialog, &QDialog::finished, &dialog,
                     [this, &dialog] { DropWriteOfClosedRowDialog(&dialog, *Request); });

    Editor->ArrangeCtrlBtn(panel->Buttons);
    panel->Buttons->RefreshButton->hide();
    panel->Buttons->ArrangeButtons();
    Editor->Arrange(true);
    panel->ShowChild(Editor);
    panel->FitHostForm(&dialog);
    dialog.exec();
}

void TSNMPListViewPanel::ShowAddDialog() {
    RowDialog spec;
    spec.suffix = " (Add)";
    spec.writeEnabled = true;
    spec.prepare = [this](TSNMPPanel&) {
        // The index is typed by the user and always written.
        for (int i = 0; i < Request->VarList.IndexCount && i < Editor->RowCount(); ++i) {
            Editor->MakeRowEditable(i);
            const _sSetComponentsProperties& row = Editor->Rows[static_cast<size_t>(i)];
            row.box->setChecked(true);
            row.box->show();
            row.box->setEnabled(false);
            row.control->setEnabled(true);
        }
        // The status row is written with the add value and not shown.
        const int status = List->AddStatusIndex;
        if (status >= 0 && status < Editor->RowCount()) {
            const _sSetComponentsProperties& row = Editor->Rows[static_cast<size_t>(status)];
            row.control->setEnabled(false);
            row.box->setEnabled(false);
            row.box->setChecked(true);
            row.box->hide();
            row.control->hide();
            row.label->hide();
            if (auto* combo = qobject_cast<QComboBox*>(row.control)) {
                combo->setCurrentIndex(combo->findText(ToWidgetText(List->AddStatusValue), Qt::MatchExactly));
            }
        }
        List->ListView->clearSelection();
        EnableRowButtons(Buttons, false);
    };
    RunRowDialog(spec);
    RefreshClick(Buttons->RefreshButton);
}

bool TSNMPListViewPanel::EndWalk() {
    if (!Request->Busy) {
        return true;
    }
    if (!StopAndWait(*Request, window())) {
        ShowInformation(QStringLiteral("Getting SNMP Data!"), this);
        return false;
    }
    // The dialog may have been closed while the walk ended.
    return window()->isVisible();
}

void TSNMPListViewPanel::ShowEditDialog() {
    // No walk may run beside the dialog: stop one under way and let it end before the row is read.
    if (!EndWalk()) {
        return;
    }
    Request->Active = 1;
    if (List->SelectedRow() < 0) {
        ShowInformation(QString::fromLatin1(kSelectEntry), this);
        return;
    }
    Request->TakeSelectedRow();
    Request->FillControls(-1);

    Editor->SetRowsEditable(false);
    const int addRow = List->AddStatusIndex;
    if (addRow >= 0 && addRow < Editor->RowCount()) {
        const _sSetComponentsProperties& row = Editor->Rows[static_cast<size_t>(addRow)];
        const bool shown = Tag(row.control) == TEditsPanel::kRowStatusTag;
        row.box->setVisible(shown);
        row.control->setVisible(shown);
        row.label->setVisible(shown);
    }
    {
        // The user cannot create or destroy the row while editing it.
        OptionOutOfCombo noAdd(*Editor, addRow, List->AddStatusValue);
        OptionOutOfCombo noDelete(*Editor, List->DeleteStatusIndex, List->DeleteStatusValue);
        RowDialog spec;
        spec.suffix = " (Edit)";
        spec.writeEnabled = false;
        spec.prepare = [](TSNMPPanel&) {};
        RunRowDialog(spec);
    }
    RefreshClick(Buttons->RefreshButton);
}

void TSNMPListViewPanel::DeleteClick(QObject*) {
    const int status = List->DeleteStatusIndex;
    VkSNMPVarList& vars = Request->VarList;
    if (status < 0 || status >= vars.Count()) {
        return;
    }
    // The row is the one selected now; it is named by its index values, so that a list read again or
    // sorted again before the write cannot change which row is deleted.
    if (List->SelectedRow() < 0) {
        ShowInformation(QString::fromLatin1(kSelectEntry), this);
        return;
    }
    Request->TakeSelectedRow();
    std::vector<std::string> index;
    std::vector<int> touched;
    for (int i = 0; i < vars.IndexCount; ++i) {
        index.push_back(vars.Item(i).value);
        touched.push_back(i);
    }
    touched.push_back(status);

    if (AskOkCancel(QStringLiteral("Are you sure to delete it?"), this) != PromptResult::Ok) {
        return;
    }
    if (!EndWalk()) {
        return;
    }
    BlockingModeGuard blocking(*Request);
    Request->Active = 1;
    {
        // The table is read again below whatever the write came to: not a second time by the request.
        const uint8_t reReadWhenUnknown = Request->ReReadWhenUnknown;
        Request->ReReadWhenUnknown = 0;
        const ScopeExit reReadBack(
            [this, reReadWhenUnknown] { Request->ReReadWhenUnknown = reReadWhenUnknown; });
        SkipFlagsGuard skips(vars);
        VarValuesGuard values(vars, touched);
        for (int i = vars.IndexCount; i < vars.Count(); ++i) {
            if (i != status) {
                skips.Skip(i);
            }
        }
        try {
            for (int i = 0; i < vars.IndexCount; ++i) {
                vars.Item(i).value = index[static_cast<size_t>(i)];
            }
            vars.Item(status).value = List->DeleteStatusValue;
            Request->Set(false, false, "", nullptr);
        } catch (const std::exception& e) {
            Request->ShowStatus(e.what());
        }
    }
    Buttons->RefreshButton->RunClick();
}

#include "moc_snmplistviewpanel.cpp"
