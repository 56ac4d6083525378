#include "framework/featureform.h"

#include "framework/datacompletegate.h"
#include "framework/featurerequest.h"
#include "framework/formplacement.h"
#include "framework/requestwait.h"
#include "platform/guardedcall.h"
#include "platform/reportlistview.h"
#include "platform/uiscale.h"
#include "snmp/sessioncontext.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFeatureForm::TFeatureForm(QWidget* owner, int designWidth, int designHeight) : QDialog(owner) {
    outer_ = new QVBoxLayout(this);
    outer_->setContentsMargins(6, 6, 6, 0);
    auto* row = new QHBoxLayout;
    body_ = new QVBoxLayout;
    buttons_ = new QVBoxLayout;
    buttons_->setAlignment(Qt::AlignTop);
    row->addLayout(body_, 1);
    row->addLayout(buttons_);
    outer_->addLayout(row, 1);
    resize(ScaledSize(designWidth, UiScale), ScaledSize(designHeight, UiScale));
    CenterOnMainWindow(this);
}

TFeatureForm::~TFeatureForm() {
    // The dialog's own parts are gone already: nothing of them may run while the requests end.
    for (const std::unique_ptr<FeatureRequest>& request : requests_) {
        request->DetachDialog();
    }
    StopRequests();
    requests_.clear();
}

QPushButton* TFeatureForm::AddButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setMinimumWidth(96);
    buttons_->addWidget(button);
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

QStatusBar* TFeatureForm::AddStatusBar(StatusKind kind) {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    outer_->addWidget(StatusBar1);
    if (kind == StatusKind::Panel) {
        StatusPanel0 = new QLabel(StatusBar1);
        StatusPanel0->setObjectName("StatusPanel0");
        StatusBar1->addWidget(StatusPanel0, 1);
        StatusLine.UsePanel(StatusPanel0);
    } else {
        StatusLine.UseBar(StatusBar1);
    }
    return StatusBar1;
}

FeatureRequest* TFeatureForm::AddRequest(const MibVarDef* defs, uint8_t kind, int32_t indexCount) {
    requests_.push_back(std::make_unique<FeatureRequest>(this, defs, kind, indexCount));
    FeatureRequest* request = requests_.back().get();
    request->SetStatusTarget(StatusLine);
    return request;
}

void TFeatureForm::OnClick(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this,
            [this, handler = std::move(handler)] { RunGuarded(handler, this); });
}

void TFeatureForm::BindRowCounter(ReportListView* list, QLabel* counter) {
    connect(list, &ReportListView::ItemCountChanged, counter,
            [counter](int count) { counter->setText(QString::number(count)); });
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
    StopRequests();
}

void TFeatureForm::done(int result) {
    if (!shutDown_ && closeGate_ != nullptr && !closeGate_->AllowsClose(this)) {
        return;
    }
    ShutDown();
    QDialog::done(result);
}
