#include "forms/routing/arpipv6controlform.h"

#include "framework/featurechecks.h"
#include "framework/validationlist.h"
#include "mib/oid_layer3.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <QPushButton>

namespace Neighbor = Ipv6RouteInterfaceNameTable;

TARPIPV6ControlForm::TARPIPV6ControlForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 620, .Height = 360}) {
    // The interface is the neighbour's third index column.
    NeighborRequest =
        AddRequest({.Array = &Neighbor::Array,
                    .Kind = MVT_UMV,
                    .IndexCount = 3,
                    .List = "ListView1",
                    .Counter = "StaticText1",
                    .Rows = {.Status = Neighbor::RouteStatus, .NoRowRefusal = "Choose the item first."},
                    .Buttons = {RefreshButton("btnGet"),
                                {.Name = "btnAdd", .Caption = "Add", .Run = [this] { EditForm->Open(true); }},
                                DeleteRowButton("btnDelete"),
                                CloseButton("btnClose")}});
    EditForm = new TFeatureSubDialog(
        this, *NeighborRequest,
        {.Name = "ARPIPv6ControlEditForm",
         .Fields =
             {{"IPV6 Address", "edtAddress", Neighbor::IPv6Address, FieldKind::Edit, "%s{l32}"},
              {.Name = "edtMac", .Var = Neighbor::MacAddress, .Rule = "%s{l12}"},
              {.Name = "edtInterface", .Var = Neighbor::InterfaceName, .Rule = "%s{l12}"},
              {.Name = "cbxState", .Var = Neighbor::ReachState, .Kind = FieldKind::Combo, .Hidden = true},
              {"Status", "cbxRowStatus", Neighbor::RouteStatus, FieldKind::Combo}},
         .CloseCaption = "Close",
         .OnOpen =
             [this](bool) {
                 EditForm->setWindowTitle(QStringLiteral("IPv6 Neighbor Cache: ") +
                                          ToWidgetText(DeviceAddress) + QStringLiteral(" (Add)"));
                 NeighborRequest->SelectOption(Neighbor::RouteStatus, kRowStatusValues.Create);
                 NeighborRequest->Control(Neighbor::RouteStatus)->setEnabled(false);
                 NeighborRequest->Control(Neighbor::ReachState)->setEnabled(false);
             },
         .Check = [this] { return ValidateFields(); },
         .Plan =
             [this](bool) {
                 return WritePlan{.Steps = {CreateRowStep(*NeighborRequest)},
                                  .ReRead = ReReadAfterWrite::Always};
             }});
    EditForm->SetButton->setObjectName("btnSet");
    EditForm->CancelButton->setObjectName("btnClose");
}

bool TARPIPV6ControlForm::ValidateFields() {
    const auto text = [this](int var) { return FromWidgetText(NeighborRequest->ControlText(var)); };
    QWidget* address = NeighborRequest->Control(Neighbor::IPv6Address);
    QWidget* mac = NeighborRequest->Control(Neighbor::MacAddress);
    QWidget* interfaceName = NeighborRequest->Control(Neighbor::InterfaceName);
    // The address checks name their fields.
    const auto badAddress = [&] {
        return !CheckIPv6HexText(text(Neighbor::IPv6Address), kIpv6PleaseInputMessage, EditForm,
                                 NeighborRequest->CaptionOfVariable(Neighbor::IPv6Address));
    };
    const auto badMac = [&] {
        return !CheckMacHexText(text(Neighbor::MacAddress), EditForm,
                                NeighborRequest->CaptionOfVariable(Neighbor::MacAddress));
    };
    return PassValidation({{[&] { return text(Neighbor::IPv6Address).empty(); }, "Please Set IPv6 address."},
                           {badAddress, "", address},
                           {[&] { return text(Neighbor::MacAddress).empty(); }, "Please Set MAC Address"},
                           {badMac, "", mac},
                           {[&] { return text(Neighbor::InterfaceName).empty(); },
                            "Please input an Index first", interfaceName}},
                          EditForm);
}

#include "moc_arpipv6controlform.cpp"
