#include "forms/l2/vlancurrenttableform.h"

#include "forms/l2/dictionaryarray.h"
#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "framework/stackingportuitform.h"
#include "framework/writesequence.h"
#include "platform/reportlistview.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kDeletesArray = "1.3.6.1.2.1.17.7.1.4.1";
constexpr const char* kCurrentArray = "1.3.6.1.2.1.17.7.1.4.2.1";

enum CurrentVar { kVlanIndex = 1, kEgress = 3, kUntagged = 4 };

QLabel* StaticText(QWidget* parent, const char* name) {
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setFrameShape(QFrame::Panel);
    text->setFrameShadow(QFrame::Sunken);
    return text;
}

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget* owner) : TFeatureForm(owner, 664, 383) {
    setObjectName("VLanCurrentTableForm");
    auto* splitter = new QSplitter(Qt::Vertical, this);
    Body()->addWidget(splitter, 1);
    LV_dot1qVlanCurrentEntry = new ReportListView(splitter);
    LV_dot1qVlanCurrentEntry->setObjectName("LV_dot1qVlanCurrentEntry");
    auto* group = new QGroupBox(splitter);
    auto* groupLayout = new QVBoxLayout(group);
    auto* fields = new QFormLayout;
    groupLayout->addLayout(fields);
    StaticText1 = StaticText(group, "StaticText1");
    VlanNumDeletes = StaticText(group, "VlanNumDeletes");
    fields->addRow(QStringLiteral("VLAN Index"), StaticText1);
    fields->addRow(QStringLiteral("VLAN Delete Numbers"), VlanNumDeletes);
    PageControl1 = new QTabWidget(group);
    PageControl1->setObjectName("PageControl1");
    groupLayout->addWidget(PageControl1, 1);
    ST_Count2 = AddCounter("ST_Count2");
    RefreshBtn = AddButton("RefreshBtn", QStringLiteral("Refresh"));
    btn1 = AddButton("btn1", QStringLiteral("Close"));
    AddStatusBar(StatusKind::Panel);

    EgressSelector = new TStackingPortUitForm(this);
    UntaggedSelector = new TStackingPortUitForm(this);
    AddPortSelectorPage(QStringLiteral("Egress Ports"), EgressSelector, PageControl1);
    AddPortSelectorPage(QStringLiteral("Untagged Ports"), UntaggedSelector, PageControl1);

    DeletesRequest = AddRequest(DictionaryArray(kDeletesArray), SVT_SV, 0);
    DeletesRequest->BindStaticText(0, VlanNumDeletes);
    CurrentTableRequest = AddRequest(DictionaryArray(kCurrentArray), MVT_UMV, 2);
    CurrentTableRequest->BindListView(LV_dot1qVlanCurrentEntry, true);
    CurrentTableRequest->BindStaticText(kVlanIndex, StaticText1);
    CurrentTableRequest->BindPortBoxes(kEgress, EgressSelector->PortBoxes);
    CurrentTableRequest->BindPortBoxes(kUntagged, UntaggedSelector->PortBoxes);
    BindRowCounter(LV_dot1qVlanCurrentEntry, ST_Count2);
    rows_ =
        new RowEditor(this, {.List = LV_dot1qVlanCurrentEntry, .ClearEditor = [this] { ClearSelectors(); }});

    OnClick(RefreshBtn, [this] { RefreshBtnClick(); });
    OnClick(btn1, [this] { close(); });
    StartRead(*DeletesRequest, nullptr, StatusLine);
    StartRead(*CurrentTableRequest, nullptr, StatusLine);
}

TVLanCurrentTableForm::~TVLanCurrentTableForm() = default;

void TVLanCurrentTableForm::ClearSelectors() {
    EgressSelector->UncheckAll();
    UntaggedSelector->UncheckAll();
    StaticText1->clear();
}

void TVLanCurrentTableForm::RefreshBtnClick() {
    StartRead(*DeletesRequest, nullptr, StatusLine);
    StartRead(*CurrentTableRequest, nullptr, StatusLine);
    rows_->EnterAddMode(true);
}

void TVLanCurrentTableForm::FormClose() {
    LV_dot1qVlanCurrentEntry->SelectRow(-1);
}
