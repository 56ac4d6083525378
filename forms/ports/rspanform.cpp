#include "forms/ports/rspanform.h"

#include "framework/portlistcodec.h"
#include "framework/stackingportuitform.h"
#include "framework/validationlist.h"
#include "mib/oid_snmpmonitoring.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/vkhexform.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

namespace Rspan = RspanSourceIngressTable;

} // namespace

TRSPANForm::TRSPANForm(QWidget* owner) : TFeatureForm(owner, {.Width = 680, .Height = 560}) {
    RspanRequest =
        AddRequest({.Array = &Rspan::Array,
                    .Kind = MVT_UMV,
                    .Fields = {{.Name = "ED_VLANID", .Var = Rspan::VlanId, .Rule = "%i{n1x4094l4}"},
                               {.Caption = "Status",
                                .Name = "CBoxStatus",
                                .Var = Rspan::RowStatus,
                                .Kind = FieldKind::Combo,
                                .Hidden = true},
                               {"Ingress Ports", "IngressSelector", Rspan::SourceIngress, FieldKind::Ports},
                               {"Egress Ports", "EgressSelector", Rspan::SourceEgress, FieldKind::Ports},
                               {"Redirect Ports", "RedirectSelector", Rspan::Redirect, FieldKind::Ports}},
                    .List = "ListView1",
                    .Counter = "StaticText1",
                    .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
                    .Rows = {.Status = Rspan::RowStatus, .ClearShowsCreate = true},
                    .Buttons = {RefreshButton("RefreshBtn"),
                                {.Name = "btnSet",
                                 .Caption = "Set",
                                 .Run = [this] { btnSetClick(); },
                                 .Mode = ButtonMode::RowMode},
                                CreateRowButton("btnAdd", [this] { btnAddClick(); }),
                                DeleteRowButton("btnDelete"),
                                CloseButton("btnClose")}});
}

bool TRSPANForm::RedirectChanged() const {
    const ReportListView* list = RspanRequest->ListView;
    const int row = list->SelectedRow();
    if (row < 0) {
        return true;
    }
    // The list's columns are the table's variables in their order; port lists show as hexadecimal.
    const std::string read =
        HexToOctets(FromWidgetText(list->ItemText(row, Rspan::Redirect))).value_or(std::string());
    const auto* selector = RspanRequest->ControlAs<TStackingPortUitForm>(Rspan::Redirect);
    std::vector<bool> boxes;
    for (const QCheckBox* box : selector->PortBoxes) {
        boxes.push_back(box->isChecked());
    }
    return EncodePortBits(read, boxes) != read;
}

void TRSPANForm::btnSetClick() {
    if (!RspanRequest->MayAct(this) || RspanRequest->ListView->SelectedRow() < 0) {
        return;
    }
    std::vector<int> leaveOut;
    if (!RedirectChanged()) {
        leaveOut.push_back(Rspan::Redirect);
    }
    RspanRequest->Write(
        {.Steps = {ChangeRowStep(*RspanRequest, leaveOut)}, .ReRead = ReReadAfterWrite::Always});
}

void TRSPANForm::btnAddClick() {
    auto* vlanId = RspanRequest->ControlAs<QLineEdit>(Rspan::VlanId);
    if (!PassValidation({{[&] { return vlanId->text().isEmpty(); }, "VLAN ID need to input.", vlanId}},
                        this)) {
        return;
    }
    RspanRequest->Write({.Steps = {CreateRowStep(
                             *RspanRequest, {Rspan::SourceIngress, Rspan::SourceEgress, Rspan::Redirect})},
                         .ReRead = ReReadAfterWrite::Always});
}

#include "moc_rspanform.cpp"
