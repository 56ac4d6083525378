#include "forms/l2/multicastfilterinformationform.h"

#include "forms/l2/staticfiltertable.h"
#include "framework/validationlist.h"

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 648, .Height = 436, .Status = StatusKind::SingleText}) {
    RequestSpec table = StaticFilter::Table({.Array = &StaticFilter::Multicast::Array,
                                             .List = "LV_dot1qStaticMulticastEntry",
                                             .Vid = "ED_MulticastVID",
                                             .Mac = "ED_MACAddress",
                                             .MacCaption = "MAC Address",
                                             .Status = "Status",
                                             .PortTab = "Egress Ports",
                                             .LockStatus = true});
    table.Buttons = {
        RefreshButton("RefreshBtn"),
        {.Name = "AddBtn", .Caption = "Add", .Run = [this] { AddBtnClick(); }, .Mode = ButtonMode::AddMode},
        // A change writes the egress ports only, never the status.
        {.Name = "SetBtn",
         .Caption = "Set",
         .Run =
             [this] {
                 Request->Write({.Steps = {ChangeRowStep(*Request)}, .ReRead = ReReadAfterWrite::OnSuccess});
             },
         .Mode = ButtonMode::RowMode},
        // The status becomes invalid only once the write goes ahead, so that a refused Delete leaves
        // the editor as it was.
        {.Name = "btnDelete",
         .Caption = "Delete",
         .Run =
             [this] {
                 Request->Write({.Steps = {DeleteRowStep(*Request, DeleteWrites::StatusAndColumns)},
                                 .ReRead = ReReadAfterWrite::OnSuccess});
             },
         .Mode = ButtonMode::RowMode},
        CloseButton("CloseButton")};
    Request = AddRequest(table);
}

void TMulticastFilterInformationForm::AddBtnClick() {
    if (!PassValidation({{[this] { return !StatusShows(*Request, kStaticStatusValues.Create); },
                          "Status should be set to permanent"}},
                        this)) {
        return;
    }
    Request->Write(OneSet(ReReadAfterWrite::OnSuccess));
}

#include "moc_multicastfilterinformationform.cpp"
