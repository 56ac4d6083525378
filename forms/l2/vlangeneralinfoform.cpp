#include "forms/l2/vlangeneralinfoform.h"

#include "forms/l2/dictionaryarray.h"
#include "framework/featurerequest.h"
#include "framework/writesequence.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kBasicArray = "1.3.6.1.2.1.17.7.1.1";

QLabel* StaticText(QWidget* parent, const char* name) {
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setFrameShape(QFrame::Panel);
    text->setFrameShadow(QFrame::Sunken);
    text->setMinimumWidth(120);
    return text;
}

} // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget* owner) : TFeatureForm(owner, 400, 200) {
    setObjectName("VLanGeneralInfoForm");
    auto* fields = new QFormLayout;
    Body()->addLayout(fields);
    VlanVersionNumber = StaticText(this, "VlanVersionNumber");
    MaxVlanId = StaticText(this, "MaxVlanId");
    MaxSupportedVlans = StaticText(this, "MaxSupportedVlans");
    CurrentNumOfVlans = StaticText(this, "CurrentNumOfVlans");
    GvrpStatus = new QComboBox(this);
    GvrpStatus->setObjectName("GvrpStatus");
    fields->addRow(QStringLiteral("VLAN Version Number"), VlanVersionNumber);
    fields->addRow(QStringLiteral("Max VLAN ID"), MaxVlanId);
    fields->addRow(QStringLiteral("Max Supported VLANs"), MaxSupportedVlans);
    fields->addRow(QStringLiteral("Current Num Of VLANs"), CurrentNumOfVlans);
    fields->addRow(QStringLiteral("GVRP Status"), GvrpStatus);
    RefreshBtn = AddButton("RefreshBtn", QStringLiteral("Refresh"));
    SetBtn = AddButton("SetBtn", QStringLiteral("Set"));
    btn1 = AddButton("btn1", QStringLiteral("Close"));
    AddStatusBar(StatusKind::Panel);

    BasicRequest = AddRequest(DictionaryArray(kBasicArray), SVT_SV, 0);
    BasicRequest->BindStaticText(0, VlanVersionNumber);
    BasicRequest->BindStaticText(1, MaxVlanId);
    BasicRequest->BindStaticText(2, MaxSupportedVlans);
    BasicRequest->BindStaticText(3, CurrentNumOfVlans);
    BasicRequest->BindComboBox(4, GvrpStatus);

    OnClick(RefreshBtn, [this] { RefreshBtnClick(); });
    OnClick(SetBtn, [this] { SetBtnClick(); });
    OnClick(btn1, [this] { close(); });
    StartRead(*BasicRequest, nullptr, StatusLine);
}

void TVLanGeneralInfoForm::RefreshBtnClick() {
    StartRead(*BasicRequest, nullptr, StatusLine);
}

void TVLanGeneralInfoForm::SetBtnClick() {
    RunWriteSequence(*BasicRequest, {.Steps = {WriteStep{}}}, StatusLine);
}
