#include "forms/multicast/nlbmulticastfdbform.h"

#include "forms/multicast/portsfollowwithset.h"
#include "framework/stackingportuitform.h"
#include "framework/validationlist.h"
#include "mib/oid_multicast.h"
#include "platform/promptservice.h"

namespace {
namespace Nlb = NlbFdbEgressPortsTable;
} // namespace

TNLBMulticastFDBForm::TNLBMulticastFDBForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 660, .Height = 432, .Pages = "pgc1"}) {
    Request = AddRequest(
        {.Array = &Nlb::Array,
         .Kind = MVT_UMV,
         .Fields = {{"VLAN ID", "ED_UnicastVID", Nlb::VlanIndex, FieldKind::Edit, "%i{n1x4094}"},
                    {"MAC  Address", "UnicastAddress", Nlb::MacAddress, FieldKind::Edit, "%h"},
                    {.Caption = "Status",
                     .Name = "UStatus",
                     .Var = Nlb::RowStatus,
                     .Kind = FieldKind::Combo,
                     .Hidden = true},
                    {.Name = "PortSelector", .Var = Nlb::EgressPorts, .Kind = FieldKind::Ports}},
         .List = "LV_NLBMulticastFDBEntry",
         .Counter = "ST_Count",
         .Gate = {.Refusal = "Get data not complete"},
         .Rows = {.Status = Nlb::RowStatus},
         .Buttons = {RefreshButton("RefreshBtn"),
                     // The egress ports of the selected entry; its row status is never written here.
                     ChangeRowButton("SetBtn"),
                     {.Name = "AddBtn",
                      .Caption = "Add",
                      .Run = [this] { AddBtnClick(); },
                      .Mode = ButtonMode::AddMode},
                     {.Name = "DeleteBtn",
                      .Caption = "Delete",
                      .Run = [this] { DeleteBtnClick(); },
                      .Mode = ButtonMode::RowMode},
                     CloseButton("CloseButton")}});
}

bool TNLBMulticastFDBForm::KeyMissing() const {
    return Request->ControlText(Nlb::VlanIndex).isEmpty() || Request->ControlText(Nlb::MacAddress).isEmpty();
}

void TNLBMulticastFDBForm::AddBtnClick() {
    // The first empty part of the key has the focus.
    QWidget* missing = FirstEmptyField({Request->Control(Nlb::VlanIndex), Request->Control(Nlb::MacAddress)});
    if (!PassValidation({{[this] { return KeyMissing(); }, "Please input VLAN ID and MAC Address.", missing},
                         {[this] { return !Request->DataComplete(); }, "Get data not complete."}},
                        this)) {
        return;
    }
    if (Find<TStackingPortUitForm>("PortSelector")->CountChecked() > 0) {
        SayPortsFollowWithSet(QStringLiteral("entry"), this);
    }
    // The entry is created by its row status alone, at the VLAN and MAC address typed.
    Request->Write(
        {.Steps = {CreateRowStep(*Request, {Nlb::EgressPorts})}, .ReRead = ReReadAfterWrite::Always});
}

void TNLBMulticastFDBForm::DeleteBtnClick() {
    if (!PassValidation({{[this] { return KeyMissing(); }, "Please select which entry you want to delete.",
                          nullptr, PromptKind::Warning}},
                        this)) {
        return;
    }
    Request->Write({.Steps = {DeleteRowStep(*Request)}, .ReRead = ReReadAfterWrite::Always});
}

#include "moc_nlbmulticastfdbform.cpp"
