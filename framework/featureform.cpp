#include "framework/featureform.h"

#include "framework/autorefresh.h"
#include "framework/closedwrites.h"
#include "framework/featurefields.h"
#include "framework/featurerequest.h"
#include "framework/formplacement.h"
#include "framework/requestwait.h"
#include "framework/roweditor.h"
#include "framework/tabchain.h"
#include "mib/mibdictionary.h"
#include "platform/blockingwait.h"
#include "platform/closeasked.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/statuslinebar.h"
#include "platform/statuslinelabel.h"
#include "platform/uiscale.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoutcometext.h"

#include <algorithm>
#include <string_view>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The object name of a dialog that gives none: its class name without the leading "T".
QString DialogNameOf(const QMetaObject& meta) {
    const QString name = QString::fromLatin1(meta.className());
    return name.startsWith(u'T') ? name.mid(1) : name;
}

// What a dialog of a per-model table shows on a device that is neither model: it reads and writes nothing.
constexpr std::string_view kNoModelTableText =
    "This device is neither a KMR-6400-28 nor a KMR-6400-52: it has no such table.";

// The fields locked while a row is selected: the index fields that take input, and those the
// description locks. A display-only field never takes input, so it has nothing to lock.
bool LockedInRowMode(const FeatureRequest& request, const FeatureRequest::BoundField& field) {
    const bool input =
        !field.DisplayOnly && (field.Kind == FieldKind::Edit || field.Kind == FieldKind::Combo);
    return field.Control &&
           (field.Locked || (input && field.Var >= 0 && field.Var < request.VarList.IndexCount));
}

// A table of fixed rows has no Add mode: its RowMode buttons are enabled while a row is selected, and the
// dialog's hook follows the selection. Runs after the request's own selection hook, so that the controls
// show the selected row first.
void FollowFixedSelection(ReportListView& list, const std::vector<QWidget*>& rowModeButtons,
                          const std::function<void(bool rowSelected)>& hook) {
    if (rowModeButtons.empty() && !hook) {
        return;
    }
    std::vector<QPointer<QWidget>> buttons(rowModeButtons.begin(), rowModeButtons.end());
    const auto follow = [buttons, hook](bool selected) {
        for (const QPointer<QWidget>& button : buttons) {
            if (button) {
                button->setEnabled(selected);
            }
        }
        if (hook) {
            hook(selected);
        }
    };
    ReportListView::SelectHandler inner = list.OnSelectItem;
    list.OnSelectItem = [inner, follow](ReportListView* sender, int row, bool selected) {
        if (inner) {
            inner(sender, row, selected);
        }
        follow(sender->SelectedRow() >= 0);
    };
    follow(false);
}

} // namespace

Button RefreshButton(const char* name, const char* caption) {
    return {.Name = name, .Caption = caption, .Role = ButtonRole::Refresh};
}

Button StopButton(const char* name) {
    return {.Name = name, .Caption = "Stop", .Role = ButtonRole::Stop};
}

Button CloseButton(const char* name) {
    return {.Name = name, .Caption = "Close", .Role = ButtonRole::Close};
}

namespace {

Button RowButton(const char* name, const char* caption, RowAction action, RowWrite write,
                 std::function<void()> run) {
    return {.Name = name,
            .Caption = caption,
            .Run = std::move(run),
            .Mode = action == RowAction::Create ? ButtonMode::AddMode : ButtonMode::RowMode,
            .Role = ButtonRole::Row,
            .Action = action,
            .Write = std::move(write)};
}

} // namespace

Button CreateRowButton(const char* name, RowWrite write, const char* caption) {
    return RowButton(name, caption, RowAction::Create, std::move(write), nullptr);
}

Button ChangeRowButton(const char* name, RowWrite write, const char* caption) {
    return RowButton(name, caption, RowAction::Change, std::move(write), nullptr);
}

Button DeleteRowButton(const char* name, RowWrite write, const char* caption) {
    return RowButton(name, caption, RowAction::Delete, std::move(write), nullptr);
}

Button CreateRowButton(const char* name, std::function<void()> run, const char* caption) {
    return RowButton(name, caption, RowAction::Create, {}, std::move(run));
}

Button ChangeRowButton(const char* name, std::function<void()> run, const char* caption) {
    return RowButton(name, caption, RowAction::Change, {}, std::move(run));
}

Button DeleteRowButton(const char* name, std::function<void()> run, const char* caption) {
    return RowButton(name, caption, RowAction::Delete, {}, std::move(run));
}

TFeatureForm::TFeatureForm(QWidget* owner, const FormSpec& spec) : QDialog(owner), pagesName_(spec.Pages) {
    if (spec.Name != nullptr) {
        setObjectName(QString::fromLatin1(spec.Name));
    }
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(6, 6, 6, 0);
    auto* row = new QHBoxLayout;
    // The body scrolls only where the dialog would not fit its screen (FitToScreen).
    bodyArea_ = new ScreenFitArea(this);
    bodyArea_->setObjectName("BodyArea");
    auto* bodyHost = new QWidget;
    body_ = new QVBoxLayout(bodyHost);
    body_->setContentsMargins(0, 0, 0, 0);
    bodyArea_->setWidget(bodyHost);
    buttons_ = new QVBoxLayout;
    buttons_->setAlignment(Qt::AlignTop);
    row->addWidget(bodyArea_, 1);
    row->addLayout(buttons_);
    outer_->addLayout(row, 1);

    split_ = new QSplitter(Qt::Vertical, bodyHost);
    split_->setChildrenCollapsible(false);
    body_->addWidget(split_, 1);
    editor_ = new QWidget(split_);
    editorLayout_ = new QVBoxLayout(editor_);
    editorLayout_->setContentsMargins(0, 0, 0, 0);
    formRows_ = new QFormLayout;
    if (spec.EditorColumns >= 2) {
        auto* columns = new QHBoxLayout;
        secondRows_ = new QFormLayout;
        columns->addLayout(formRows_, 1);
        columns->addLayout(secondRows_, 1);
        editorLayout_->addLayout(columns);
    } else {
        editorLayout_->addLayout(formRows_);
    }

    // The status target exists before any request is made: every request shows its lines there.
    if (spec.Status == StatusKind::Memo) {
        Memo1 = new QPlainTextEdit(this);
        Memo1->setObjectName("Memo1");
        Memo1->setReadOnly(true);
        Memo1->setMaximumHeight(80);
        outer_->addWidget(Memo1);
        StatusLine.UseMemo(Memo1);
    } else {
        // A status line wraps within the dialog's width: it never widens the dialog (StatusLineBar,
        // StatusLineLabel).
        StatusBar1 = new StatusLineBar(this);
        StatusBar1->setObjectName("StatusBar1");
        outer_->addWidget(StatusBar1);
        if (spec.Status == StatusKind::Panel) {
            StatusPanel0 = new StatusLineLabel(StatusBar1);
            StatusPanel0->setObjectName("StatusPanel0");
            StatusBar1->addWidget(StatusPanel0, 1);
            StatusLine.UsePanel(StatusPanel0);
        } else {
            StatusLine.UseBar(StatusBar1);
        }
    }
    const double scale = spec.Scaled ? UiScale : 1.0;
    resize(ScaledSize(spec.Width, scale), ScaledSize(spec.Height, scale));
    KeepOnScreen(this, bodyArea_);
}

TFeatureForm::~TFeatureForm() {
    // The dialog's own parts are gone already: nothing of theirs may run while the requests end. The
    // requests are freed without a wait of this form's: each drops the replies still outstanding.
    destroying_ = true;
    shutDown_ = true;
    for (AutoRefresh* refresh : autoRefreshes_) {
        refresh->Stop();
    }
    setEnabled(false);
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        request->DetachDialog();
        request->Close();
        request->Active = 0;
    }
    requests_.clear();
}

// ----------------------------------------------------------------------------------------------------
// Building from the description

const MibVarDef* TFeatureForm::PickDefs(const RequestSpec& spec) const {
    if (spec.Array == nullptr) {
        // Raised from the dialog's constructor, where the dialog may have no object name yet.
        throw AppException(std::string("A request of ") + metaObject()->className() + " names no array");
    }
    // On another device a per-model array is none: the request keeps an empty list.
    return ConnectedModelArray(*spec.Array);
}

int TFeatureForm::IndexCountOf(const RequestSpec& spec) {
    if (spec.IndexCount >= 0) {
        return spec.IndexCount;
    }
    return spec.Array != nullptr ? spec.Array->indexCount : 0;
}

QFormLayout* TFeatureForm::FormRows() {
    return formRows_;
}

QTabWidget* TFeatureForm::Pages() {
    if (pages_ == nullptr) {
        pages_ = new QTabWidget(editor_);
        pages_->setObjectName(QString::fromLatin1(pagesName_ != nullptr ? pagesName_ : "PageControl1"));
        editorLayout_->addWidget(pages_, 1);
    }
    return pages_;
}

void TFeatureForm::Wire(std::unique_ptr<FeatureRequest> owned, const RequestSpec& spec) {
    FeatureRequest& request = *owned;
    requests_.push_back(std::move(owned));
    request.UseStatusTarget(StatusLine);
    request.Asynchronous = spec.Blocking ? 0 : 1;
    request.SetGate(spec.Gate);
    request.NewRowIndex = spec.NewRowIndex;
    request.RowHook = spec.OnRow;
    request.WriteHook = spec.BeforeWrite;
    if (spec.NoInstance != nullptr) {
        request.NoInstance = spec.NoInstance;
    }
    if (request.VarList.Count() == 0 && spec.Array->IsPerModel()) {
        request.ShowText(kNoModelTableText);
    }
    if (spec.List != nullptr) {
        BuildTable(request, spec);
    }
    const FieldHost host{.Owner = editor_,
                         .Rows = formRows_,
                         .Pages = [this] { return Pages(); },
                         .SecondRows = secondRows_,
                         .Placed = &placedRows_,
                         .Panels = [this](QWidget* panel) { body_->addWidget(panel, 1); },
                         .Array = spec.Array};
    for (const Field& field : spec.Fields) {
        BuildField(request, field, host);
    }
    std::vector<QWidget*> addModeButtons;
    std::vector<QWidget*> rowModeButtons;
    // Without variables (a per-model table on another device) the dialog's own actions have nothing to
    // act on: only the kit's Refresh, Stop and Close stay.
    const bool nothingToActOn = request.VarList.Count() == 0;
    for (const Button& button : spec.Buttons) {
        QPushButton* made = AddButton(button, &request);
        if (nothingToActOn && (button.Role == ButtonRole::Action || button.Role == ButtonRole::Row)) {
            made->setEnabled(false);
        } else if (button.Mode == ButtonMode::AddMode) {
            addModeButtons.push_back(made);
        } else if (button.Mode == ButtonMode::RowMode) {
            rowModeButtons.push_back(made);
        }
    }
    // The dialog's step after a change of mode runs from the first change after the request is made (the
    // dialog does not hold the request before), not for the Add mode it starts in.
    auto wired = std::make_shared<bool>(false);
    std::function<void(bool)> hook;
    if (spec.Rows.AfterModeChange) {
        hook = [wired, step = spec.Rows.AfterModeChange](bool rowSelected) {
            if (*wired) {
                step(rowSelected);
            }
        };
    }
    RowEditor* editor = nullptr;
    if (request.ListView && !spec.Rows.Fixed) {
        std::vector<QWidget*> locked;
        for (const FeatureRequest::BoundField& field : request.Fields()) {
            if (LockedInRowMode(request, field)) {
                locked.push_back(field.Control);
            }
        }
        std::function<void()> clear = spec.Rows.ClearEditor;
        if (!clear) {
            clear = [&request] { request.ClearFields(); };
        }
        std::function<void()> afterModeChange;
        if (hook) {
            afterModeChange = [&request, hook] {
                hook(request.Editor() != nullptr && request.Editor()->InEditMode());
            };
        }
        // Made after the list was bound, so that the mode follows the selection once the request has
        // shown the selected row in the controls.
        editor = new RowEditor(this, {.List = request.ListView,
                                      .IndexControls = std::move(locked),
                                      .LockStyle = spec.Rows.Lock,
                                      .AddModeButtons = std::move(addModeButtons),
                                      .EditModeButtons = std::move(rowModeButtons),
                                      .ClearEditor = std::move(clear),
                                      .AfterModeChange = std::move(afterModeChange),
                                      .ClickBesideClears = spec.Rows.ClickBesideClears});
    } else if (request.ListView) {
        FollowFixedSelection(*request.ListView, rowModeButtons, hook);
    }
    request.SetRows(spec.Rows, editor);
    if (editor != nullptr) {
        request.ClearFields();
        editor->EnterAddMode(false);
    }
    if (spec.OnSelect && request.ListView) {
        // After the request's own hook and the row editor's: the row is shown and the mode changed.
        ReportListView::SelectHandler inner = request.ListView->OnSelectItem;
        request.ListView->OnSelectItem = [inner, onSelect = spec.OnSelect](ReportListView* sender, int row,
                                                                           bool selected) {
            if (inner) {
                inner(sender, row, selected);
            }
            if (selected || sender->SelectedRow() < 0) {
                onSelect(selected ? row : -1);
            }
        };
    }
    if (table_ == nullptr && request.ListView) {
        table_ = &request;
    }
    if (spec.ReadOnShow) {
        request.ExpectFirstRead();
        readOnShow_.push_back(&request);
        if (shown_) {
            request.StartRead();
        }
    }
    *wired = true;
}

void TFeatureForm::BuildTable(FeatureRequest& request, const RequestSpec& spec) {
    auto* list = new ReportListView(split_);
    list->setObjectName(QString::fromLatin1(spec.List));
    split_->insertWidget(0, list);
    split_->setStretchFactor(0, 1);
    request.BindListView(list, true);
    if (spec.Counter != nullptr) {
        QLabel* counter = AddCounter(spec.Counter);
        connect(list, &ReportListView::ItemCountChanged, counter,
                [counter](int count) { counter->setText(QString::number(count)); });
    }
}

// ----------------------------------------------------------------------------------------------------
// The button column

QPushButton* TFeatureForm::AddButton(const Button& spec, FeatureRequest* request) {
    auto* button = new QPushButton(ToWidgetText(spec.Caption != nullptr ? spec.Caption : ""), this);
    button->setObjectName(QString::fromLatin1(spec.Name));
    button->setMinimumWidth(96);
    buttons_->addWidget(button);
    wiredButtons_.push_back(
        {.Button = button, .Role = spec.Role, .Action = spec.Action, .Mode = spec.Mode, .Request = request});
    switch (spec.Role) {
    case ButtonRole::Refresh:
        OnClick(button, [this] { Refresh(); });
        break;
    case ButtonRole::Stop:
        OnClick(button, [this] { Stop(); });
        break;
    case ButtonRole::Close:
        CloseAsked::MarkAsClose(button);
        OnClick(button, [this] { close(); });
        break;
    case ButtonRole::Action:
        if (spec.Run) {
            OnClick(button, spec.Run);
        }
        break;
    case ButtonRole::Row:
        if (request == nullptr) {
            throw AppException("The row action " + std::string(spec.Name) +
                               " stands in no request's buttons");
        }
        OnClick(button, [request, action = spec.Action, write = spec.Write, run = spec.Run] {
            if (!request->MayActOnRow(action != RowAction::Create)) {
                return;
            }
            if (run) {
                run();
            } else {
                request->Write(RowActionPlan(*request, action, write));
            }
        });
        break;
    }
    return button;
}

QLabel* TFeatureForm::AddCounter(const char* name) {
    auto* counter = new QLabel(QStringLiteral("0"), this);
    counter->setObjectName(name);
    counter->setFrameShape(QFrame::Panel);
    counter->setFrameShadow(QFrame::Sunken);
    counter->setAlignment(Qt::AlignCenter);
    buttons_->addWidget(counter);
    buttons_->addWidget(new QLabel(QStringLiteral("Samples"), this));
    return counter;
}

void TFeatureForm::OnClick(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        if (!destroying_ && !shutDown_) {
            RunGuarded(handler, this);
        }
    });
}

// ----------------------------------------------------------------------------------------------------
// Reading

void TFeatureForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    // Only the constructed dialog knows its own class: the base's constructor sees its own.
    if (objectName().isEmpty()) {
        setObjectName(DialogNameOf(*metaObject()));
    }
    // Tab reads the lists and the editor's rows first, then the pages and panels below them, then the
    // button column, whatever the dialog made after what (a row it adds once its ports are built, a
    // request made after another's buttons).
    ChainInTabOrder(ListsAndRows());
    PlaceLastInTabOrder(ButtonColumn());
    // Once the dialog is on the screen (and, shown modally, blocks every other window): a read that
    // processes window messages then meets no input meant for another window.
    BlockingWait::PostWork(this, [this] {
        if (!destroying_ && !shutDown_) {
            RunGuarded([this] { StartFirstReads(); }, this);
        }
    });
}

bool TFeatureForm::FirstReadsEnded() const {
    return firstReadsStarted_ &&
           std::none_of(requests_.begin(), requests_.end(),
                        [](const std::unique_ptr<FeatureRequest>& request) { return request->Busy != 0; });
}

void TFeatureForm::StartFirstReads() {
    for (FeatureRequest* request : readOnShow_) {
        if (shutDown_) {
            break;
        }
        request->StartRead();
    }
    firstReadsStarted_ = true;
}

void TFeatureForm::Refresh() {
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        if (request->HasGate() && !request->DataComplete()) {
            if (request->RefusesRefresh()) {
                request->MayAct(this);
            }
            return;
        }
    }
    for (FeatureRequest* request : readOnShow_) {
        request->StartRead();
    }
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        const RowSpec& rows = request->Rows();
        if (!rows.RefreshClearsEditor) {
            continue;
        }
        if (request->Editor() != nullptr) {
            request->Editor()->EnterAddMode(true);
        } else if (rows.Fixed && request->ListView) {
            // No row stays selected: what the editor showed of the last one (port boxes included) goes,
            // so that nothing of it is taken for the rows read now.
            rows.ClearEditor ? rows.ClearEditor() : request->ClearFields();
        }
    }
}

void TFeatureForm::Stop() {
    if (table_ != nullptr) {
        table_->Active = 0;
    }
}

AutoRefresh* TFeatureForm::AddAutoRefresh(FeatureRequest* request, int milliseconds) {
    auto* refresh = new AutoRefresh(this, request, milliseconds);
    autoRefreshes_.push_back(refresh);
    return refresh;
}

std::vector<FeatureRequest*> TFeatureForm::Requests() const {
    std::vector<FeatureRequest*> requests;
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        requests.push_back(request.get());
    }
    return requests;
}

// ----------------------------------------------------------------------------------------------------
// Closing

bool TFeatureForm::BlockingCallUnderWay() const {
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        if (request->InBlockingCall()) {
            return true;
        }
    }
    return false;
}

void TFeatureForm::StopRequests() {
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        StopAndWait(*request, this);
    }
}

void TFeatureForm::ShutDown() {
    if (shutDown_) {
        return;
    }
    shutDown_ = true;
    FormClose();
    for (AutoRefresh* refresh : autoRefreshes_) {
        refresh->Stop();
    }
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        request->Close();
        if (request->ListView) {
            request->ListView->SelectRow(-1);
        }
    }
    StopRequests();
}

const FeatureRequest* TFeatureForm::WritingRequest() const {
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        if (request->PressWriteUnderWay()) {
            return request.get();
        }
    }
    return nullptr;
}

void TFeatureForm::CloseOnceWritten(int result) {
    if (closeAfterWrite_) {
        return; // a close already waits
    }
    if (const FeatureRequest* writing = WritingRequest()) {
        StatusLine.ShowText("The dialog closes once the switch at " +
                            DeviceText(writing->Device.Address, writing->Device.Port) +
                            " has answered the write under way.");
    }
    closeAfterWrite_ = true;
    QTimer::singleShot(kCloseAfterWriteCheckMs, this, [this, result] {
        closeAfterWrite_ = false;
        if (!destroying_) {
            done(result);
        }
    });
}

void TFeatureForm::done(int result) {
    if (!shutDown_ && !closeAskedAt_) {
        closeAskedAt_ = CloseAsked::AskedAt(this);
    }
    if (!shutDown_ && !closing_) {
        if (WritingRequest() != nullptr) {
            // A write is out: it is neither stopped nor left untold. The dialog stays open and responsive
            // until the write has told its outcome (a refusal in its box), then closes.
            CloseOnceWritten(result);
            return;
        }
        for (const std::unique_ptr<FeatureRequest>& request : requests_) {
            if (request->RefusesCloseNow()) {
                request->MayAct(this);
                closeAskedAt_.reset(); // the dialog stays: a later close is asked anew
                return;
            }
        }
    }
    if (!shutDown_ && BlockingCallUnderWay()) {
        // A blocking read or write runs further up the call stack: it is stopped, nothing new starts,
        // and the dialog closes once the call has returned.
        closing_ = true;
        for (const std::unique_ptr<FeatureRequest>& request : requests_) {
            request->Close();
            request->Active = 0;
        }
        BlockingWait::PostWork(this, [this, result] {
            if (!destroying_) {
                done(result);
            }
        });
        return;
    }
    if (!shutDown_) {
        const std::vector<FeatureRequest*> requests = Requests();
        TellWritesEndedAfterClose(this, {requests.begin(), requests.end()}, *closeAskedAt_);
    }
    ShutDown();
    QDialog::done(result);
}

namespace {

// The widgets of a layout item: a widget, or those of a layout's items in their order.
void AddItemWidgets(QLayoutItem* item, std::vector<QWidget*>& widgets) {
    if (item == nullptr) {
        return;
    }
    if (QWidget* widget = item->widget()) {
        widgets.push_back(widget);
    } else if (QLayout* layout = item->layout()) {
        for (int k = 0; k < layout->count(); ++k) {
            AddItemWidgets(layout->itemAt(k), widgets);
        }
    }
}

} // namespace

std::vector<QWidget*> TFeatureForm::ListsAndRows() const {
    std::vector<QWidget*> widgets;
    for (int k = 0; k < split_->count(); ++k) {
        if (split_->widget(k) != editor_) {
            widgets.push_back(split_->widget(k));
        }
    }
    // A two-column editor's rows are read across both columns, row by row, as its fields were given.
    const int rows = std::max(formRows_->rowCount(), secondRows_ != nullptr ? secondRows_->rowCount() : 0);
    for (int row = 0; row < rows; ++row) {
        for (QFormLayout* column : {formRows_, secondRows_}) {
            if (column == nullptr || row >= column->rowCount()) {
                continue;
            }
            for (const QFormLayout::ItemRole role :
                 {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
                AddItemWidgets(column->itemAt(row, role), widgets);
            }
        }
    }
    return widgets;
}

std::vector<QWidget*> TFeatureForm::ButtonColumn() const {
    std::vector<QWidget*> column;
    for (int k = 0; k < buttons_->count(); ++k) {
        if (QWidget* widget = buttons_->itemAt(k)->widget()) {
            column.push_back(widget);
        }
    }
    return column;
}

QCheckBox* TFeatureForm::Box(const char* name) const {
    return Find<QCheckBox>(name);
}

QLineEdit* TFeatureForm::Edit(const char* name) const {
    return Find<QLineEdit>(name);
}

QComboBox* TFeatureForm::Combo(const char* name) const {
    return Find<QComboBox>(name);
}

#include "moc_featureform.cpp"
