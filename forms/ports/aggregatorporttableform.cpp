#include "forms/ports/aggregatorporttableform.h"

#include "framework/featurechecks.h"
#include "framework/validationlist.h"
#include "mib/oid_lldplag.h"

#include <QTabWidget>

namespace {

namespace Lag = LagActorSystemPriorityTable;

// The eight LACP state bits of each state tab, bit 0 (the most significant bit) first.
constexpr BitBox kActorAdminBoxes[] = {{"CheckBox1", "lacpActivity"}, {"CheckBox2", "lacpTimeout"},
                                       {"CheckBox3", "aggregation"},  {"CheckBox4", "synchronisation"},
                                       {"CheckBox5", "collecting"},   {"CheckBox6", "distributing"},
                                       {"CheckBox7", "defaulted"},    {"CheckBox8", "expired"}};
constexpr BitBox kActorOperBoxes[] = {{"CheckBox9", "lacpActivity"}, {"CheckBox10", "lacpTimeout"},
                                      {"CheckBox11", "aggregation"}, {"CheckBox12", "synchronisation"},
                                      {"CheckBox13", "collecting"},  {"CheckBox14", "distributing"},
                                      {"CheckBox15", "defaulted"},   {"CheckBox16", "expired"}};
constexpr BitBox kPartnerAdminBoxes[] = {{"CheckBox17", "lacpActivity"}, {"CheckBox18", "lacpTimeout"},
                                         {"CheckBox19", "aggregation"},  {"CheckBox20", "synchronisation"},
                                         {"CheckBox21", "collecting"},   {"CheckBox22", "distributing"},
                                         {"CheckBox23", "defaulted"},    {"CheckBox24", "expired"}};
constexpr BitBox kPartnerOperBoxes[] = {{"CheckBox25", "lacpActivity"}, {"CheckBox26", "lacpTimeout"},
                                        {"CheckBox27", "aggregation"},  {"CheckBox28", "synchronisation"},
                                        {"CheckBox29", "collecting"},   {"CheckBox30", "distributing"},
                                        {"CheckBox31", "defaulted"},    {"CheckBox32", "expired"}};

constexpr const char* kKeyRule = "%i{n0x65535l5}";

} // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 640, .Height = 560, .Status = StatusKind::Memo}) {
    PortRequest = AddRequest(
        {.Array = &Lag::Array,
         .Kind = MVT_FMV,
         .Fields = {{"Actor Admin Key", "edtActorKey", Lag::ActorAdministrationKey, FieldKind::Edit,
                     kKeyRule},
                    {"Partner Admin System ID", "edtPartnerID", Lag::PartnerAdministrationSystemId,
                     FieldKind::Edit, "%s{l12}"},
                    {"Partner Admin Key", "edtPartnerKey", Lag::PartnerAdministrationKey, FieldKind::Edit,
                     kKeyRule},
                    {.Caption = "Actor Admin State",
                     .Name = "ActorAdminSheet",
                     .Var = Lag::ActorAdministrationState,
                     .Kind = FieldKind::Bits,
                     .Bits = kActorAdminBoxes},
                    // The operational states are shown in the list alone: their sheets stay hidden.
                    {.Caption = "Actor Oper State",
                     .Name = "ActorOperSheet",
                     .Kind = FieldKind::Bits,
                     .Bits = kActorOperBoxes},
                    {.Caption = "Partner Admin State",
                     .Name = "PartnerAdminSheet",
                     .Var = Lag::PartnerAdministrationState,
                     .Kind = FieldKind::Bits,
                     .Bits = kPartnerAdminBoxes},
                    {.Caption = "Partner Oper State",
                     .Name = "PartnerOperSheet",
                     .Kind = FieldKind::Bits,
                     .Bits = kPartnerOperBoxes}},
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = "Get data not complete", .RefusesClose = true},
         .Rows = {.Fixed = true},
         .Buttons = {RefreshButton("GetBtn"),
                     {.Name = "btnEdit",
                      .Caption = "Edit",
                      .Run = [this] { btnEditClick(); },
                      .Mode = ButtonMode::RowMode},
                     StopButton("btnStop"),
                     CloseButton("btnClose")}});
    auto* pages = Find<QTabWidget>("PageControl1");
    pages->setTabVisible(pages->indexOf(Find<QWidget>("ActorOperSheet")), false);
    pages->setTabVisible(pages->indexOf(Find<QWidget>("PartnerOperSheet")), false);
}

void TAggregatorPortTableForm::btnEditClick() {
    if (!PortRequest->MayAct(this)) {
        return;
    }
    // The check shows its own message; the focus goes to the partner's system ID it refused.
    const std::string partner = PortRequest->ControlText(Lag::PartnerAdministrationSystemId).toStdString();
    if (!PassValidation({{[&] { return !CheckMacHexText(partner, this); }, "",
                          PortRequest->Control(Lag::PartnerAdministrationSystemId)}},
                        this)) {
        return;
    }
    // The table is read again once the switch has answered the SET.
    PortRequest->Write(OneSet(ReReadAfterWrite::Always));
}

#include "moc_aggregatorporttableform.cpp"
