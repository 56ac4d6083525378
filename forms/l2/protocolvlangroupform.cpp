#include "forms/l2/protocolvlangroupform.h"

#include "forms/l2/dictionaryarray.h"
#include "framework/featurerequest.h"
#include "framework/roweditor.h"
#include "framework/validationlist.h"
#include "framework/writesequence.h"
#include "platform/reportlistview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr const char* kGroupArray = "1.3.6.1.2.1.17.7.1.5.1.1";

enum GroupVar { kFrameType = 0, kProtocolValue = 1, kGroupId = 2, kRowStatus = 3 };
// Items of RowComboBox: active, createAndGo, destroy.
constexpr int kCreateAndGoItem = 1;
constexpr int kDestroyItem = 2;

} // namespace

TProtocolVLANGroupForm::TProtocolVLANGroupForm(QWidget* owner) : TFeatureForm(owner, 635, 345) {
    setObjectName("ProtocolVLANGroupForm");
    auto* splitter = new QSplitter(Qt::Vertical, this);
    Body()->addWidget(splitter, 1);
    ListView1 = new ReportListView(splitter);
    ListView1->setObjectName("ListView1");
    auto* editor = new QWidget(splitter);
    auto* fields = new QFormLayout(editor);
    TypeComboBox = new QComboBox(editor);
    TypeComboBox->setObjectName("TypeComboBox");
    ValueEdit = new QLineEdit(editor);
    ValueEdit->setObjectName("ValueEdit");
    IDEdit = new QLineEdit(editor);
    IDEdit->setObjectName("IDEdit");
    RowComboBox = new QComboBox(editor);
    RowComboBox->setObjectName("RowComboBox");
    fields->addRow(QStringLiteral("Template Frame Type"), TypeComboBox);
    fields->addRow(QStringLiteral("Template Protocol Value"), ValueEdit);
    fields->addRow(QStringLiteral("Group ID"), IDEdit);
    fields->addRow(QStringLiteral("Group Row Status"), RowComboBox);
    Static = AddCounter("Static");
    GetButton = TFeatureForm::AddButton("GetButton", QStringLiteral("Refresh"));
    AddButton = TFeatureForm::AddButton("AddButton", QStringLiteral("Add"));
    DeleteButton = TFeatureForm::AddButton("DeleteButton", QStringLiteral("Delete"));
    btn1 = TFeatureForm::AddButton("btn1", QStringLiteral("Close"));
    AddStatusBar(StatusKind::Panel);

    GroupRequest = AddRequest(DictionaryArray(kGroupArray), MVT_UMV, 2);
    GroupRequest->Asynchronous = 0;
    GroupRequest->BindListView(ListView1, true);
    GroupRequest->BindComboBox(kFrameType, TypeComboBox);
    GroupRequest->BindFormat(kProtocolValue, "%s{l4}", ValueEdit);
    GroupRequest->BindFormat(kGroupId, "%i{n1x16l2}", IDEdit);
    GroupRequest->BindComboBox(kRowStatus, RowComboBox);
    BindRowCounter(ListView1, Static);
    rows_ = new RowEditor(this, {.List = ListView1,
                                 .IndexControls = {TypeComboBox, ValueEdit, IDEdit},
                                 .AddModeButtons = {AddButton},
                                 .EditModeButtons = {DeleteButton},
                                 .ClearEditor = [this] { ClearEditor(); }});

    OnClick(GetButton, [this] { GetButtonClick(); });
    OnClick(AddButton, [this] { AddButtonClick(); });
    OnClick(DeleteButton, [this] { DeleteButtonClick(); });
    OnClick(btn1, [this] { close(); });
    ClearEditor();
    rows_->EnterAddMode(false);
    StartRead(*GroupRequest, nullptr, StatusLine);
}

TProtocolVLANGroupForm::~TProtocolVLANGroupForm() = default;

void TProtocolVLANGroupForm::ClearEditor() {
    TypeComboBox->setCurrentIndex(-1);
    ValueEdit->clear();
    IDEdit->clear();
    RowComboBox->setCurrentIndex(kCreateAndGoItem);
}

void TProtocolVLANGroupForm::GetButtonClick() {
    StartRead(*GroupRequest, nullptr, StatusLine);
    rows_->EnterAddMode(true);
}

void TProtocolVLANGroupForm::AddButtonClick() {
    if (!PassValidation({{[this] { return TypeComboBox->currentText().isEmpty(); },
                          "Template Frame Type must be set.", TypeComboBox},
                         {[this] { return ValueEdit->text().isEmpty(); },
                          "Template Protocol Value must be set.", ValueEdit},
                         {[this] { return IDEdit->text().isEmpty(); }, "Group ID must be set.", IDEdit},
                         {[this] { return RowComboBox->currentIndex() != kCreateAndGoItem; },
                          "Group Row Status must be createAndGo.", RowComboBox}},
                        this)) {
        return;
    }
    const WriteOutcome outcome = RunWriteSequence(*GroupRequest, {.Steps = {WriteStep{}}}, StatusLine);
    if (outcome != WriteOutcome::RuleBroken) {
        // The table is read again whatever the answer.
        GetButtonClick();
    }
}

void TProtocolVLANGroupForm::DeleteButtonClick() {
    if (ListView1->SelectedRow() < 0) {
        return;
    }
    RunWriteSequence(*GroupRequest,
                     {.Steps = {{.LeaveOut = {kGroupId},
                                 .Prepare = [this] { RowComboBox->setCurrentIndex(kDestroyItem); }}},
                      .ReRead = ReReadAfterWrite::Always},
                     StatusLine);
    rows_->EnterAddMode(true);
}

void TProtocolVLANGroupForm::FormClose() {
    ListView1->SelectRow(-1);
}
