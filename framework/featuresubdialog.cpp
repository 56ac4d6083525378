#include "framework/featuresubdialog.h"

#include "framework/basicform.h"
#include "framework/featurefields.h"
#include "framework/featurerequest.h"
#include "framework/formplacement.h"
#include "platform/guardedcall.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFeatureSubDialog::TFeatureSubDialog(QWidget* listDialog, FeatureRequest& request, SubDialogSpec spec)
    : QDialog(listDialog), request_(request), spec_(std::move(spec)) {
    setObjectName(QString::fromLatin1(spec_.Name != nullptr ? spec_.Name : "SubDialog"));
    setWindowTitle(ToWidgetText(spec_.Caption != nullptr ? spec_.Caption : ""));
    auto* outer = new QVBoxLayout(this);
    rows_ = new QFormLayout;
    outer->addLayout(rows_);
    const FieldHost host{.Owner = this, .Rows = rows_, .Pages = [this, outer] {
                             if (pages_ == nullptr) {
                                 pages_ = new QTabWidget(this);
                                 outer->insertWidget(1, pages_, 1);
                             }
                             return pages_;
                         }};
    for (const Field& field : spec_.Fields) {
        BuildField(request_, field, host);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    SetButton = new QPushButton(ToWidgetText(spec_.SetCaption), this);
    SetButton->setObjectName("SetButton");
    CancelButton = new QPushButton(ToWidgetText(spec_.CloseCaption), this);
    CancelButton->setObjectName("CancelButton");
    buttons->addWidget(SetButton);
    buttons->addWidget(CancelButton);
    outer->addLayout(buttons);
    connect(SetButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { Write(); }, this); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    KeepOnScreen(this);
}

void TFeatureSubDialog::LockIndexFields(bool locked) {
    for (const FeatureRequest::BoundField& field : request_.Fields()) {
        if (field.Control && field.Control->window() == this && field.Var >= 0 &&
            (field.Locked || field.Var < request_.VarList.IndexCount)) {
            locked ? TBasicForm::MakeReadOnly(field.Control) : TBasicForm::UnsetReadOnly(field.Control);
        }
    }
}

bool TFeatureSubDialog::ShowsIndex() const {
    for (int i = 0; i < request_.VarList.IndexCount; ++i) {
        bool shown = false;
        for (const FeatureRequest::BoundField& field : request_.Fields()) {
            shown = shown || (field.Var == i && field.Control && field.Control->window() == this);
        }
        if (!shown) {
            return false;
        }
    }
    return true;
}

bool TFeatureSubDialog::Open(bool adding) {
    adding_ = adding;
    lastOutcome_ = WriteOutcome::NotReady;
    if (adding) {
        // A new row's index comes from the fields, never from a row still selected.
        if (request_.ListView) {
            request_.ListView->SelectRow(-1);
        }
        request_.ClearFields(this);
    } else {
        if (!request_.ListView || request_.ListView->SelectedRow() < 0) {
            return false;
        }
        request_.TakeSelectedRow();
        for (const FeatureRequest::BoundField& field : request_.Fields()) {
            if (field.Control && field.Control->window() == this && field.Var >= 0) {
                request_.FillControls(field.Var);
            }
        }
    }
    LockIndexFields(!adding);
    if (spec_.OnOpen) {
        spec_.OnOpen(adding);
    }
    // What the fields show now is the program's: a change the user makes from here on is the user's.
    request_.NoteFieldsFilled();
    CenterOnMainWindow(this);
    return exec() == QDialog::Accepted;
}

WriteOutcome TFeatureSubDialog::Write() {
    if (spec_.Check && !spec_.Check()) {
        return lastOutcome_ = WriteOutcome::NotReady;
    }
    if (!adding_ && (!request_.ListView || request_.ListView->SelectedRow() < 0) && !ShowsIndex()) {
        return lastOutcome_ = WriteOutcome::NoRow;
    }
    std::string untickedNotice;
    if (spec_.Run) {
        lastOutcome_ = spec_.Run(adding_);
    } else {
        const WritePlan plan = spec_.Plan ? spec_.Plan(adding_) : OneSet(ReReadAfterWrite::OnSuccess);
        lastOutcome_ = request_.Write(plan);
        untickedNotice = request_.UntickedNotice();
    }
    if (lastOutcome_ == WriteOutcome::Written) {
        // A field changed but left out unticked: the dialog goes, so a box says it too.
        if (!untickedNotice.empty()) {
            ShowInformation(ToWidgetText(untickedNotice), this);
        }
        accept();
    }
    return lastOutcome_;
}

#include "moc_featuresubdialog.cpp"
