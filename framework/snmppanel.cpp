#include "framework/snmppanel.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/formplacement.h"
#include "framework/msgpanel.h"
#include "framework/tabchain.h"
#include "platform/appexception.h"
#include "platform/promptservice.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <exception>

#include <QCoreApplication>
#include <QLayout>
#include <QSplitter>
#include <QVBoxLayout>

TSNMPPanel::TSNMPPanel(QWidget* owner, TMsgPanel* sharedMsgPanel, VkSNMPRequest2Edits* request)
    : QWidget(owner), Request(request) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->setHandleWidth(kSplitterWidth);
    Splitter->setChildrenCollapsible(false);
    layout->addWidget(Splitter, 1);

    if (sharedMsgPanel != nullptr) {
        if (Request != nullptr) {
            Request->SetStatusBar(sharedMsgPanel->MsgBar);
        }
    } else {
        MsgPanel = new TMsgPanel(this);
        layout->addWidget(MsgPanel);
        if (Request != nullptr) {
            Request->SetStatusBar(MsgPanel->MsgBar);
        }
    }

    Buttons = new TCtrlBtnPanel(this);
    Buttons->RefreshButton->OnClick = [this](QObject* sender) { RefreshClick(sender); };
    Buttons->CloseButton->OnClick = [this](QObject* sender) { CloseClick(sender); };
    Buttons->StopButton->OnClick = [this](QObject* sender) { StopClick(sender); };

    ClientPanel = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(ClientPanel);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);

    Splitter->addWidget(ClientPanel);
    Splitter->addWidget(Buttons);
    Splitter->setStretchFactor(0, 1);
    Splitter->setStretchFactor(1, 0);
}

void TSNMPPanel::ShowChild(QWidget* control) {
    if (Child != nullptr) {
        ClientPanel->layout()->removeWidget(Child);
        Child->hide();
    }
    Child = control;
    if (control->parentWidget() != ClientPanel) {
        control->setParent(ClientPanel);
    }
    const int buttonsHeight = Buttons->minimumHeight();
    // The strip with a one-line status: a line that wraps asks for its further lines once it is shown.
    const int msgHeight = MsgPanel != nullptr ? TMsgPanel::kHeight : 0;
    // The size the child asks for: its own design size, or the size a caller gave a plain widget.
    QSize child = control->sizeHint();
    if (!child.isValid()) {
        child = control->size();
    }
    child = child.expandedTo(control->minimumSize());
    int width = child.width() + Buttons->width() + kSplitterWidth + 3;
    int height = child.height() + msgHeight;
    if (height < buttonsHeight) {
        height = buttonsHeight + msgHeight;
    }
    designSize_ = QSize(width, height);
    ClientPanel->layout()->addWidget(control);
    control->show();
    resize(designSize_);
    updateGeometry();
    // The button column is read after the child, which the panel makes after its buttons.
    PlaceLastInTabOrder(Buttons->LayoutList);
}

QSize TSNMPPanel::sizeHint() const {
    return designSize_;
}

void TSNMPPanel::FitHostForm(QWidget* form) {
    HostForm = form;
    int width = form->width();
    int height = form->height();
    width = std::max(width, designSize_.width());
    width = std::max(width, kMinFormWidth);
    height = std::max(height, designSize_.height());
    height = std::min(height, kMaxFormHeight);
    width = std::min(width, kMaxFormWidth);
    form->resize(width, height);
    CenterOnMainWindow(form);
    FillParent();
}

void TSNMPPanel::FillParent() {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    QLayout* layout = parent->layout();
    if (layout == nullptr) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    if (layout->indexOf(this) < 0) {
        layout->addWidget(this);
    }
}

void TSNMPPanel::RefreshClick(QObject*) {
    if (Request == nullptr) {
        return;
    }
    Request->Active = 1;
    if (Request->Busy) {
        return;
    }
    try {
        Request->GetReportingFailure();
    } catch (const std::exception& e) {
        Request->ShowStatus(e.what());
        Request->Active = 1;
    }
}

void TSNMPPanel::CloseClick(QObject*) {
    try {
        if (HostForm.isNull() || Request == nullptr) {
            throw AppException("no host form");
        }
        // A read under way stops; a write that waits its turn or runs is left to end and tell its
        // outcome, and the form closes after it.
        if (!Request->WriteUnderWay()) {
            Request->Active = 0;
        }
        if (Request->Busy) {
            QCoreApplication::processEvents();
        }
        if (!HostForm.isNull()) {
            HostForm->close();
        }
    } catch (const std::exception&) {
        ShowInformation(QStringLiteral("Please initial close form"), this);
    }
}

void TSNMPPanel::StopClick(QObject*) {
    try {
        if (Request == nullptr) {
            throw AppException("no request");
        }
        Buttons->RefreshButton->setEnabled(true);
        Request->Active = 0;
    } catch (const std::exception&) {
        ShowInformation(QStringLiteral("Getting SNMP Data!"), this);
        if (Request != nullptr) {
            Request->Active = 1;
        }
    }
}

TSNMPPanel* HostPanel(const QWidget* control) {
    for (QWidget* w = control != nullptr ? control->parentWidget() : nullptr; w != nullptr;
         w = w->parentWidget()) {
        if (auto* panel = qobject_cast<TSNMPPanel*>(w)) {
            return panel;
        }
    }
    return nullptr;
}

TCtrlBtnPanel* HostButtonColumn(const QWidget* control) {
    TSNMPPanel* panel = HostPanel(control);
    return panel != nullptr ? panel->Buttons : nullptr;
}

#include "moc_snmppanel.cpp"
