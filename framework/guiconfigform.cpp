#include "framework/guiconfigform.h"

#include "framework/closedwrites.h"
#include "framework/formplacement.h"
#include "framework/requestwait.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/closeasked.h"
#include "platform/guardedcall.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <exception>

#include <QCoreApplication>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TConfigForm* ConfigForm = nullptr;

TConfigForm::TConfigForm(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("ConfigForm"));
    resize(159, 105);
    CenterOnMainWindow(this);
    KeepOnScreen(this);
}

TConfigForm::~TConfigForm() {
    // A dialog deleted without having been closed still lets its requests' replies end before its panels go.
    FormClose();
}

void TConfigForm::CheckTypeUnset() const {
    if (Type != cfNone) {
        throw AppException("Can not change Type of a Config Form!");
    }
}

TSNMPEditorPanel* TConfigForm::CreateEditorPanel(QWidget* parent, VkSNMPRequest2Edits* request) {
    Requests.push_back(request);
    auto* panel = new TSNMPEditorPanel(parent, request);
    panel->FitHostForm(this);
    return panel;
}

TSNMPListViewPanel* TConfigForm::CreateListViewPanel(QWidget* parent, VkSNMPRequest2Edits* request,
                                                     int addIndex, const char* addValue, int deleteIndex,
                                                     const char* deleteValue) {
    Requests.push_back(request);
    auto* panel = new TSNMPListViewPanel(parent, request);
    panel->FitHostForm(this);
    if (addValue != nullptr) {
        panel->SetAddStatus(addIndex, addValue);
    }
    if (deleteValue != nullptr) {
        panel->SetDeleteStatus(deleteIndex, deleteValue);
    }
    return panel;
}

TSNMPEditorPanel* TConfigForm::SetEditor(VkSNMPRequest2Edits* request) {
    CheckTypeUnset();
    Type = cfEditor;
    return CreateEditorPanel(this, request);
}

TSNMPListViewPanel* TConfigForm::SetListView(VkSNMPRequest2Edits* request, int addIndex, const char* addValue,
                                             int deleteIndex, const char* deleteValue) {
    CheckTypeUnset();
    Type = cfListView;
    return CreateListViewPanel(this, request, addIndex, addValue, deleteIndex, deleteValue);
}

void TConfigForm::SetPages() {
    CheckTypeUnset();
    Type = cfPages;
    PageControl = new QTabWidget(this);
    // Qt's tab bar has no rows of tabs: tabs that do not fit scroll instead.
    PageControl->setUsesScrollButtons(true);
    PageControl->setElideMode(Qt::ElideNone);
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageChange(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl);
}

QWidget* TConfigForm::AddSheet(const QString& caption) {
    auto* sheet = new QWidget;
    SetTag(sheet, PageControl->count());
    PageControl->addTab(sheet, caption);
    return sheet;
}

void TConfigForm::GrowToPage(QWidget* sheet, QWidget* panel) {
    // Each step only enlarges: the sheet to the panel, the page control to the sheet below its tabs (and
    // its frame), the form to the page control.
    sheetSize_ = sheetSize_.expandedTo(panel->sizeHint());
    sheet->setMinimumSize(0, 0);
    pageSize_ = pageSize_.expandedTo(PageControl->sizeHint());
    const int tabHeight = PageControl->tabBar()->sizeHint().height();
    pageSize_ = pageSize_.expandedTo(QSize(sheetSize_.width(), tabHeight + sheetSize_.height()));
    resize(size().expandedTo(pageSize_));
}

TSNMPEditorPanel* TConfigForm::AddEditorPage(const QString& caption, VkSNMPRequest2Edits* request) {
    if (Type != cfPages) {
        throw AppException("Can not add editor page to a none-page pannel!");
    }
    QWidget* sheet = AddSheet(caption);
    TSNMPEditorPanel* panel = CreateEditorPanel(sheet, request);
    GrowToPage(sheet, panel);
    return panel;
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const QString& caption, VkSNMPRequest2Edits* request,
                                                 int addIndex, const char* addValue, int deleteIndex,
                                                 const char* deleteValue) {
    if (Type != cfPages) {
        throw AppException("Can not add listview page to a none-page pannel!");
    }
    QWidget* sheet = AddSheet(caption);
    TSNMPListViewPanel* panel =
        CreateListViewPanel(sheet, request, addIndex, addValue, deleteIndex, deleteValue);
    GrowToPage(sheet, panel);
    return panel;
}

void TConfigForm::RefreshActive() {
    if (closeState_ != CloseState::Open) {
        return;
    }
    VkSNMPRequest2Edits* request = nullptr;
    switch (Type) {
    case cfNone:
        return;
    case cfEditor:
    case cfListView:
        if (Requests.empty()) {
            return;
        }
        request = Requests.front();
        break;
    case cfPages: {
        if (PageControl == nullptr || PageControl->count() == 0) {
            return;
        }
        const int position = Tag(PageControl->currentWidget());
        if (position < 0 || position >= static_cast<int>(Requests.size())) {
            return;
        }
        request = Requests[static_cast<size_t>(position)];
        break;
    }
    default:
        throw AppException("Refresh a Form with unknown Form Type!");
    }
    if (CurrentRequest != nullptr) {
        // A walk still under way on another page stops at its next step.
        CurrentRequest->Active = 0;
    }
    CurrentRequest = request;
    if (request->Busy) {
        // Its last read was stopped but has not ended yet: let it end, so that this read starts afresh.
        StopAndWait(*request, this);
    }
    request->Active = 1;
    try {
        request->GetReportingFailure();
    } catch (const std::exception& e) {
        request->ShowStatus(e.what());
    }
}

void TConfigForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!refreshPosted_) {
        // The first read runs from the queue, inside the loop of the shown dialog.
        refreshPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(WM_CONFIGFORM_REFRESH));
    }
}

bool TConfigForm::event(QEvent* event) {
    if (event->type() == WM_CONFIGFORM_REFRESH) {
        WMConfigFormRefresh();
        return true;
    }
    return QDialog::event(event);
}

void TConfigForm::WMConfigFormRefresh() {
    firstReadDone_ = true;
    RunGuarded([this] { RefreshActive(); }, this);
}

void TConfigForm::PageChange() {
    // Adding the first sheet selects it; only a change on the shown dialog reads.
    if (firstReadDone_) {
        RunGuarded([this] { RefreshActive(); }, this);
    }
}

void TConfigForm::FormClose() {
    if (closeState_ != CloseState::Open) {
        return;
    }
    closeState_ = CloseState::Closing;
    for (VkSNMPRequest2Edits* request : Requests) {
        StopAndWait(*request, this);
    }
    Requests.clear();
    CurrentRequest = nullptr;
    closeState_ = CloseState::Closed;
}

bool TConfigForm::WriteUnderWay() const {
    return std::any_of(Requests.begin(), Requests.end(),
                       [](const VkSNMPRequest2Edits* request) { return request->WriteUnderWay(); });
}

void TConfigForm::done(int result) {
    if (closeState_ == CloseState::Closing) {
        // Closed again while the first close waits for its requests: that close finishes the job.
        return;
    }
    if (closeState_ == CloseState::Open && !closeAskedAt_) {
        closeAskedAt_ = CloseAsked::AskedAt(this);
    }
    if (closeState_ == CloseState::Open && WriteUnderWay()) {
        // A write waits its turn or runs further up the call stack: it is neither stopped nor left
        // unseen. The dialog stays until the write has told its outcome (a refusal in its box), then
        // closes.
        if (!closeAfterWrite_) {
            closeAfterWrite_ = true;
            QTimer::singleShot(kCloseAfterWriteCheckMs, this, [this, result] {
                closeAfterWrite_ = false;
                done(result);
            });
        }
        return;
    }
    if (closeState_ == CloseState::Open) {
        TellWritesEndedAfterClose(this, {Requests.begin(), Requests.end()}, *closeAskedAt_);
    }
    FormClose();
    QDialog::done(result);
}

#include "moc_guiconfigform.cpp"
