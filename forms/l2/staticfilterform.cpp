#include "forms/l2/staticfilterform.h"

#include "forms/l2/dictionaryarray.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TStaticFilterForm::TStaticFilterForm(QWidget* owner, const Layout& layout)
    : TFeatureForm(owner, layout.Width, layout.Height), refreshClearsEditor_(layout.RefreshClearsEditor) {
    setObjectName(layout.FormName);
    List = new ReportListView(this);
    List->setObjectName(layout.ListName);
    Body()->addWidget(List, 1);
    auto* group = new QGroupBox(this);
    Body()->addWidget(group, 1);
    auto* groupLayout = new QVBoxLayout(group);
    auto* fields = new QFormLayout;
    groupLayout->addLayout(fields);
    VidEdit = new QLineEdit(group);
    VidEdit->setObjectName(layout.VidName);
    MacEdit = new QLineEdit(group);
    MacEdit->setObjectName(layout.MacName);
    StatusCombo = new QComboBox(group);
    StatusCombo->setObjectName(layout.StatusName);
    fields->addRow(QStringLiteral("VLAN ID"), VidEdit);
    fields->addRow(QString::fromLatin1(layout.MacCaption), MacEdit);
    fields->addRow(QStringLiteral("Status"), StatusCombo);
    Pages = new QTabWidget(group);
    Pages->setObjectName(layout.PagesName);
    groupLayout->addWidget(Pages, 1);
    ST_Count = AddCounter("ST_Count");
    RefreshBtn = AddButton("RefreshBtn", QStringLiteral("Refresh"));
    AddStatusBar(layout.StatusAt);

    Selector = new TStackingPortUitForm(this);
    AddPortSelectorPage(QString::fromLatin1(layout.PortTab), Selector, Pages);
    Request = AddRequest(DictionaryArray(layout.ArrayKey), MVT_UMV, 3);
    busy_ = std::make_unique<BusyGate>(*Request, "Get data not complete");
    Request->BindListView(List, true);
    Request->BindFormat(kVlanId, "%i{n1x4094}", VidEdit);
    Request->BindFormat(kMac, "%h", MacEdit);
    Request->BindPortBoxes(kPorts, Selector->PortBoxes);
    Request->BindComboBox(kStatus, StatusCombo);
    // The receive port has no control: a new entry's is 0.
    Request->NewRowIndex[kReceivePort] = "0";
    BindRowCounter(List, ST_Count);
}

TStaticFilterForm::~TStaticFilterForm() = default;

void TStaticFilterForm::Finish(std::vector<QWidget*> locked, RowEditor::Lock lock,
                               std::vector<QWidget*> addButtons, std::vector<QWidget*> rowButtons) {
    CloseButton = AddButton("CloseButton", QStringLiteral("Close"));
    Rows = new RowEditor(this, {.List = List,
                                .IndexControls = std::move(locked),
                                .LockStyle = lock,
                                .AddModeButtons = std::move(addButtons),
                                .EditModeButtons = std::move(rowButtons),
                                .ClearEditor = [this] { ClearEditor(); }});
    OnClick(RefreshBtn, [this] { Refresh(); });
    OnClick(CloseButton, [this] { close(); });
    StartRead(*Request, nullptr, StatusLine);
    Rows->EnterAddMode(false);
}

void TStaticFilterForm::ClearEditor() {
    Selector->UncheckAll();
    VidEdit->clear();
    MacEdit->clear();
    StatusCombo->setCurrentIndex(-1);
}

void TStaticFilterForm::Write(const WritePlan& plan) {
    if (!busy_->Pass(this)) {
        return;
    }
    RunWriteSequence(*Request, plan, StatusLine);
    Rows->EnterAddMode(true);
}

void TStaticFilterForm::Refresh() {
    // One walk at a time: a Refresh while the request is busy starts none.
    StartRead(*Request, nullptr, StatusLine);
    if (refreshClearsEditor_) {
        Rows->EnterAddMode(true);
    }
}

void TStaticFilterForm::FormClose() {
    List->SelectRow(-1);
}
