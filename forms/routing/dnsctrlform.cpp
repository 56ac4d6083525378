#include "forms/routing/dnsctrlform.h"

#include "framework/requestwait.h"
#include "mib/oid_permodel.h"
#include "platform/reportlistview.h"

#include <QPushButton>

namespace Dns = DnsRelayStateTable;

TDNSCtrlForm::TDNSCtrlForm(QWidget* owner) : TFeatureForm(owner, {.Width = 520, .Height = 360}) {
    DnsRequest = AddRequest({.Array = &Dns::Array,
                             .Kind = MVT_UMV,
                             .List = "ListView1",
                             .Counter = "StaticText1",
                             .Rows = {.Status = Dns::State, .Values = kStaticStatusValues},
                             .Buttons = {RefreshButton("btnGet"),
                                         {.Name = "btnAdd", .Caption = "Add", .Run = [this] { AddClick(); }},
                                         {.Name = "btnDelete",
                                          .Caption = "Delete",
                                          .Run = [this] { DeleteClick(); },
                                          .Mode = ButtonMode::RowMode},
                                         CloseButton("btnClose")}});
    AddForm = new TFeatureSubDialog(
        this, *DnsRequest,
        {.Name = "DNSCtrlAddForm",
         .Fields = {{.Name = "edtName", .Var = Dns::DomainName, .Rule = "%s{l32}"},
                    {.Name = "edtIP", .Var = Dns::IpAddress, .Rule = "%s{l16}"},
                    {.Name = "cbxState", .Var = Dns::State, .Kind = FieldKind::Combo}},
         .SetCaption = "Add",
         .CloseCaption = "Close",
         .OnOpen =
             [this](bool) {
                 AddForm->setWindowTitle(windowTitle() + QStringLiteral(" (Add)"));
                 DnsRequest->SelectOption(Dns::State, kStaticStatusValues.Create);
                 DnsRequest->Control(Dns::State)->setEnabled(false);
             },
         .Plan =
             [this](bool) {
                 return WritePlan{.Steps = {CreateRowStep(*DnsRequest)}, .ReRead = ReReadAfterWrite::Always};
             }});
    AddForm->SetButton->setObjectName("btnAdd");
    AddForm->CancelButton->setObjectName("btnClose");
}

bool TDNSCtrlForm::StopRead() {
    return DnsRequest->Busy == 0 || StopAndWait(*DnsRequest, this);
}

void TDNSCtrlForm::AddClick() {
    const bool reading = DnsRequest->Busy != 0;
    if (!StopRead()) {
        return;
    }
    // A read the dialog stopped is made whole again when nothing was written (a write reads anew).
    if (!AddForm->Open(true) && reading) {
        DnsRequest->StartRead();
    }
}

void TDNSCtrlForm::DeleteClick() {
    if (DnsRequest->ListView->SelectedRow() < 0 || !StopRead()) {
        return;
    }
    DnsRequest->Write({.Steps = {DeleteRowStep(*DnsRequest)}, .ReRead = ReReadAfterWrite::Always});
}

#include "moc_dnsctrlform.cpp"
