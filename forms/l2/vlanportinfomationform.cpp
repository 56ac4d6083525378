#include "forms/l2/vlanportinfomationform.h"

#include "forms/l2/dictionaryarray.h"
#include "framework/featurerequest.h"
#include "framework/writesequence.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kPortVlanArray = "1.3.6.1.2.1.17 [Port Number, 7 vars]";

QComboBox* Combo(QWidget* parent, const char* name) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    return combo;
}

} // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget* owner) : TFeatureForm(owner, 593, 365) {
    setObjectName("VLanPortInfomationForm");
    LV_dot1qPortVlanEntry = new ReportListView(this);
    LV_dot1qPortVlanEntry->setObjectName("LV_dot1qPortVlanEntry");
    Body()->addWidget(LV_dot1qPortVlanEntry, 1);
    auto* fields = new QFormLayout;
    Body()->addLayout(fields);
    PortVLanID = new QLineEdit(this);
    PortVLanID->setObjectName("PortVLanID");
    AcceptableFrameTypes = Combo(this, "AcceptableFrameTypes");
    IngressFiltering = Combo(this, "IngressFiltering");
    GvrpStatus = Combo(this, "GvrpStatus");
    fields->addRow(QStringLiteral("Port VLAN ID"), PortVLanID);
    fields->addRow(QStringLiteral("Acceptable Frame Types"), AcceptableFrameTypes);
    fields->addRow(QStringLiteral("Ingress Filtering"), IngressFiltering);
    fields->addRow(QStringLiteral("GVRP Status"), GvrpStatus);
    ST_Count = AddCounter("ST_Count");
    RefreshBtn = AddButton("RefreshBtn", QStringLiteral("Refresh"));
    SetBtn = AddButton("SetBtn", QStringLiteral("Set"));
    btn1 = AddButton("btn1", QStringLiteral("Close"));
    AddStatusBar(StatusKind::SingleText);

    PortVlanRequest = AddRequest(DictionaryArray(kPortVlanArray), MVT_FMV, 1);
    busy_ = std::make_unique<BusyGate>(*PortVlanRequest, "Refresh Not Complete");
    PortVlanRequest->BindListView(LV_dot1qPortVlanEntry, true);
    PortVlanRequest->BindFormat(1, "%i{}", PortVLanID);
    PortVlanRequest->BindComboBox(2, AcceptableFrameTypes);
    PortVlanRequest->BindComboBox(3, IngressFiltering);
    PortVlanRequest->BindComboBox(4, GvrpStatus);
    PortVlanRequest->SetEndOfRead([this](const VkSNMPError&) { ReselectPort(); });
    BindRowCounter(LV_dot1qPortVlanEntry, ST_Count);

    OnClick(RefreshBtn, [this] { RefreshBtnClick(); });
    OnClick(SetBtn, [this] { SetBtnClick(); });
    OnClick(btn1, [this] { close(); });
    StartRead(*PortVlanRequest, nullptr, StatusLine);
    PortVLanID->clear();
}

TVLanPortInfomationForm::~TVLanPortInfomationForm() = default;

void TVLanPortInfomationForm::RefreshBtnClick() {
    if (!busy_->Pass(this)) {
        return;
    }
    reselect_.clear();
    StartRead(*PortVlanRequest, nullptr, StatusLine);
}

void TVLanPortInfomationForm::SetBtnClick() {
    if (!busy_->Pass(this)) {
        return;
    }
    const int row = LV_dot1qPortVlanEntry->SelectedRow();
    if (row < 0) {
        // No port to write to: nothing is sent.
        if (LV_dot1qPortVlanEntry->ItemCount() > 0) {
            PortVLanID->clear();
        }
        return;
    }
    reselect_ = FromWidgetText(LV_dot1qPortVlanEntry->ItemText(row, 0));
    if (RunWriteSequence(*PortVlanRequest, {.Steps = {WriteStep{}}, .ReRead = ReReadAfterWrite::OnSuccess},
                         StatusLine) != WriteOutcome::Written) {
        reselect_.clear();
    }
}

void TVLanPortInfomationForm::ReselectPort() {
    if (reselect_.empty()) {
        return;
    }
    const QString port = ToWidgetText(reselect_);
    reselect_.clear();
    for (int row = 0; row < LV_dot1qPortVlanEntry->ItemCount(); ++row) {
        if (LV_dot1qPortVlanEntry->ItemText(row, 0) == port) {
            LV_dot1qPortVlanEntry->SelectRow(row);
            return;
        }
    }
    if (LV_dot1qPortVlanEntry->ItemCount() > 0) {
        PortVLanID->clear();
    }
}

void TVLanPortInfomationForm::FormClose() {
    LV_dot1qPortVlanEntry->SelectRow(-1);
}
