#include "forms/l2/unicastfilterinformationform.h"

#include "forms/l2/staticfiltertable.h"
#include "framework/validationlist.h"

TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 660, .Height = 432, .Pages = "pgc1"}) {
    RequestSpec table = StaticFilter::Table({.Array = &StaticFilter::Unicast::Array,
                                             .List = "LV_dot1qStaticUnicastEntry",
                                             .Vid = "ED_UnicastVID",
                                             .Mac = "UnicastAddress",
                                             .MacCaption = "MAC  Address",
                                             .Status = "UStatus",
                                             .PortTab = "Allow to go to ports"});
    table.Rows.Lock = RowLockStyle::ReadOnly;
    table.Rows.RefreshClearsEditor = false;
    // Add checks what was typed before the gate: the dialog's own button, not the kit's row action.
    table.Buttons = {
        RefreshButton("RefreshBtn"),
        {.Name = "SetBtn", .Caption = "Add", .Run = [this] { SetBtnClick(); }, .Mode = ButtonMode::AddMode},
        DeleteRowButton("DeleteBtn", [this] { DeleteBtnClick(); }),
        CloseButton("CloseButton")};
    Request = AddRequest(table);
}

void TUnicastFilterInformationForm::SetBtnClick() {
    // The first empty part of the key has the focus.
    QWidget* missing =
        FirstEmptyField({Request->Control(StaticFilter::VlanId), Request->Control(StaticFilter::Mac)});
    if (!PassValidation({{[this] {
                              return Request->ControlText(StaticFilter::VlanId).isEmpty() ||
                                     Request->ControlText(StaticFilter::Mac).isEmpty();
                          },
                          "Please input VLAN ID and MAC Address!", missing},
                         {[this] { return !StatusShows(*Request, kStaticStatusValues.Create); },
                          "Status Should be permanent"}},
                        this)) {
        return;
    }
    Request->Write(OneSet(ReReadAfterWrite::OnSuccess));
}

void TUnicastFilterInformationForm::DeleteBtnClick() {
    if (!PassValidation({{[this] {
                              return Request->ControlText(StaticFilter::VlanId).isEmpty() ||
                                     Request->ControlText(StaticFilter::Mac).isEmpty();
                          },
                          "Please select which entry you want to delete.", nullptr, PromptKind::Warning}},
                        this)) {
        return;
    }
    // The allowed ports stay as they are; the table is read again whatever the answer.
    Request->Write({.Steps = {DeleteRowStep(*Request)}, .ReRead = ReReadAfterWrite::Always});
}

#include "moc_unicastfilterinformationform.cpp"
