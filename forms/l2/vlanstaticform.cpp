#include "forms/l2/vlanstaticform.h"

#include "forms/l2/dictionaryarray.h"
#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "framework/stackingportuitform.h"
#include "framework/writesequence.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kStaticArray = "1.3.6.1.2.1.17.7.1.4.3.1";
constexpr const char* kNextFreeArray = "1.3.6.1.2.1.17.7.1.4.4";

// Variables of the static table.
enum StaticVar { kVlanId = 0, kName = 1, kEgress = 2, kForbidden = 3, kUntagged = 4, kRowStatus = 5 };
// Items of the Status combo box.
constexpr int kCreateAndGoItem = 3;
constexpr int kDestroyItem = 5;

} // namespace

TVlanStaticForm::TVlanStaticForm(QWidget* owner) : TFeatureForm(owner, 650, 455) {
    setObjectName("VlanStaticForm");
    auto* splitter = new QSplitter(Qt::Vertical, this);
    Body()->addWidget(splitter, 1);
    LV_dot1qVlanStaticEntry = new ReportListView(splitter);
    LV_dot1qVlanStaticEntry->setObjectName("LV_dot1qVlanStaticEntry");
    auto* editor = new QWidget(splitter);
    auto* editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    auto* fields = new QFormLayout;
    editorLayout->addLayout(fields);
    ED_VLANID = new QLineEdit(editor);
    ED_VLANID->setObjectName("ED_VLANID");
    Status = new QComboBox(editor);
    Status->setObjectName("Status");
    ED_VLANName = new QLineEdit(editor);
    ED_VLANName->setObjectName("ED_VLANName");
    NextFreeLocalVlanIndex = new QLabel(editor);
    NextFreeLocalVlanIndex->setObjectName("NextFreeLocalVlanIndex");
    fields->addRow(QStringLiteral("VLAN ID"), ED_VLANID);
    fields->addRow(QStringLiteral("Status"), Status);
    fields->addRow(QStringLiteral("VLAN Name"), ED_VLANName);
    fields->addRow(QStringLiteral("Next Free Local VLAN Index"), NextFreeLocalVlanIndex);
    PageControl1 = new QTabWidget(editor);
    PageControl1->setObjectName("PageControl1");
    editorLayout->addWidget(PageControl1, 1);
    ST_Count2 = AddCounter("ST_Count2");
    RefreshBtn = AddButton("RefreshBtn", QStringLiteral("Refresh"));
    SetBtn = AddButton("SetBtn", QStringLiteral("Set"));
    AddBtn = AddButton("AddBtn", QStringLiteral("Add"));
    DeleteBtn = AddButton("DeleteBtn", QStringLiteral("Delete"));
    btnStop = AddButton("btnStop", QStringLiteral("Stop"));
    btnClose = AddButton("btnClose", QStringLiteral("Close"));
    AddStatusBar(StatusKind::Panel);

    EgressSelector = new TStackingPortUitForm(this);
    ForbiddenSelector = new TStackingPortUitForm(this);
    UntaggedSelector = new TStackingPortUitForm(this);
    AddPortSelectorPage(QStringLiteral("Egress Ports"), EgressSelector, PageControl1);
    AddPortSelectorPage(QStringLiteral("Forbidden Egress Ports"), ForbiddenSelector, PageControl1);
    AddPortSelectorPage(QStringLiteral("Untagged Ports"), UntaggedSelector, PageControl1);

    StaticTableRequest = AddRequest(DictionaryArray(kStaticArray), MVT_UMV, 1);
    tableBusy_ = std::make_unique<BusyGate>(*StaticTableRequest, GetComplete.Refusal());
    StaticTableRequest->BindListView(LV_dot1qVlanStaticEntry, true);
    StaticTableRequest->BindFormat(kVlanId, "%i{n2x4094l4}", ED_VLANID);
    StaticTableRequest->BindFormat(kName, "%s{l32}", ED_VLANName);
    StaticTableRequest->BindPortBoxes(kEgress, EgressSelector->PortBoxes);
    StaticTableRequest->BindPortBoxes(kForbidden, ForbiddenSelector->PortBoxes);
    StaticTableRequest->BindPortBoxes(kUntagged, UntaggedSelector->PortBoxes);
    StaticTableRequest->BindComboBox(kRowStatus, Status);
    StaticTableRequest->SetEndOfRead([this](const VkSNMPError&) { GetComplete.End(); });
    BindRowCounter(LV_dot1qVlanStaticEntry, ST_Count2);
    SetCloseGate(&GetComplete);
    rows_ = new RowEditor(this, {.List = LV_dot1qVlanStaticEntry,
                                 .IndexControls = {ED_VLANID},
                                 .AddModeButtons = {AddBtn},
                                 .EditModeButtons = {SetBtn, DeleteBtn},
                                 .ClearEditor = [this] { ClearEditor(); }});

    OnClick(RefreshBtn, [this] { RefreshBtnClick(); });
    OnClick(SetBtn, [this] { SetBtnClick(); });
    OnClick(AddBtn, [this] { AddBtnClick(); });
    OnClick(DeleteBtn, [this] { DeleteBtnClick(); });
    OnClick(btnStop, [this] { btnStopClick(); });
    OnClick(btnClose, [this] { close(); });

    StartRead(*StaticTableRequest, &GetComplete, StatusLine);
    NextFreeIndexRequest = AddRequest(DictionaryArray(kNextFreeArray), SVT_SV, 0);
    NextFreeIndexRequest->BindStaticText(0, NextFreeLocalVlanIndex);
    NextFreeIndexRequest->Asynchronous = 0;
    StartRead(*NextFreeIndexRequest, nullptr, StatusLine);
    rows_->EnterAddMode(false);
}

TVlanStaticForm::~TVlanStaticForm() = default;

void TVlanStaticForm::ClearEditor() {
    for (TStackingPortUitForm* selector : {EgressSelector, ForbiddenSelector, UntaggedSelector}) {
        selector->UncheckAll();
    }
    ED_VLANID->clear();
    ED_VLANName->clear();
    Status->setCurrentIndex(-1);
}

bool TVlanStaticForm::MayWrite() {
    return GetComplete.Pass(this) && tableBusy_->Pass(this);
}

void TVlanStaticForm::RefreshBtnClick() {
    if (!GetComplete.Complete()) {
        return;
    }
    StartRead(*NextFreeIndexRequest, nullptr, StatusLine);
    StartRead(*StaticTableRequest, &GetComplete, StatusLine);
    rows_->EnterAddMode(true);
}

void TVlanStaticForm::SetBtnClick() {
    if (LV_dot1qVlanStaticEntry->SelectedRow() < 0 || !MayWrite()) {
        return;
    }
    // The row status is never written by a change.
    RunWriteSequence(
        *StaticTableRequest,
        {.Steps = {{.LeaveOut = {kRowStatus}}}, .ReRead = ReReadAfterWrite::Always, .Gate = &GetComplete},
        StatusLine);
    rows_->EnterAddMode(true);
}

void TVlanStaticForm::AddBtnClick() {
    if (!MayWrite()) {
        return;
    }
    if (ED_VLANID->text().isEmpty()) {
        ShowInformation(QStringLiteral("Please input VLAN ID."), this);
        return;
    }
    // The row is created with its name (unless empty), egress and untagged ports; the forbidden ports
    // follow in a SET of their own, only once the row exists.
    std::vector<int> createLeavesOut{kForbidden};
    if (ED_VLANName->text().isEmpty()) {
        createLeavesOut.push_back(kName);
    }
    RunWriteSequence(*StaticTableRequest,
                     {.Steps = {{.LeaveOut = createLeavesOut,
                                 .Prepare = [this] { Status->setCurrentIndex(kCreateAndGoItem); }},
                                {.LeaveOut = {kName, kEgress, kUntagged, kRowStatus}}},
                      .ReRead = ReReadAfterWrite::Always,
                      .Gate = &GetComplete},
                     StatusLine);
    rows_->EnterAddMode(true);
}

void TVlanStaticForm::DeleteBtnClick() {
    if (LV_dot1qVlanStaticEntry->SelectedRow() < 0 || !MayWrite()) {
        return;
    }
    RunWriteSequence(*StaticTableRequest,
                     {.Steps = {{.LeaveOut = {kName, kEgress, kForbidden, kUntagged},
                                 .Prepare = [this] { Status->setCurrentIndex(kDestroyItem); }}},
                      .ReRead = ReReadAfterWrite::Always,
                      .Gate = &GetComplete},
                     StatusLine);
    rows_->EnterAddMode(true);
}

void TVlanStaticForm::btnStopClick() {
    StaticTableRequest->Active = 0;
}

void TVlanStaticForm::FormClose() {
    LV_dot1qVlanStaticEntry->SelectRow(-1);
}
