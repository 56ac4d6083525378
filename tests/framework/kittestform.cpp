#include "tests/framework/kittestform.h"

#include "main/dialogtable.h"
#include "mib/oid_aclqos.h"
#include "mib/oid_bridging.h"
#include "mib/oid_multicast.h"
#include "mib/oid_permodel.h"
#include "mib/oid_system.h"

namespace {

namespace Profile = McastFilterDescriptionTable1;
namespace Algorithm = DeviceSpanningTreeAlgorithm;
namespace Port = QBridgePortNumber;
namespace Clock = ClockNetworkTimeState;
namespace Vlan = QBridgeVlanNameTable;
namespace Current = QBridgeFdbIdTable;
namespace Counter = AclCounterStateTable;

} // namespace

TKitTestForm::TKitTestForm(QWidget* owner, KitTestOptions options)
    : TFeatureForm(owner, {.Name = "KitTestForm", .Width = 500, .Height = 400}) {
    Profiles = AddRequestOf<CountingRequest>(
        {.Array = &Profile::Array,
         .Kind = MVT_UMV,
         .Blocking = options.Blocking,
         .Fields = {{"Index", "IndexEdit", Profile::Index, FieldKind::Edit, "%i{n1x100}"},
                    {.Caption = "Description",
                     .Name = "DescriptionEdit",
                     .Var = Profile::Description,
                     .Take = options.DescriptionTake},
                    {"Row Status", "StatusCombo", Profile::RowStatus, FieldKind::Combo}},
         .List = "ProfileList",
         .Counter = "Count",
         .Gate = {.Refusal = options.Gate ? "Get data not complete" : nullptr, .RefusesClose = true},
         .Rows = {.Status = Profile::RowStatus,
                  .AfterModeChange = options.AfterModeChange,
                  .Guard = options.Guard},
         .Buttons = {RefreshButton("RefreshBtn"),
                     CreateRowButton("AddBtn", {.ReRead = ReReadAfterWrite::Never}),
                     ChangeRowButton("SetBtn", {.ReRead = ReReadAfterWrite::Never}),
                     DeleteRowButton("DeleteBtn", {.ReRead = ReReadAfterWrite::Never}), StopButton("StopBtn"),
                     CloseButton("CloseBtn")},
         .OnRow = options.OnRow,
         .BeforeWrite = options.BeforeWrite});
    Algorithm =
        AddRequest({.Array = &Algorithm::Array,
                    .Fields = {{"Spanning Tree Algorithm", "AlgorithmCombo", Algorithm::SpanningTreeAlgorithm,
                                FieldKind::Combo}},
                    .Buttons = {{.Name = "AlgorithmSetBtn", .Caption = "Set Algorithm", .Run = [this] {
                                     Algorithm->Write(OneSet());
                                 }}}});
}

TKitListForm::TKitListForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "KitListForm", .Width = 500, .Height = 300}) {
    Profiles =
        AddRequest({.Array = &Profile::Array,
                    .Kind = MVT_UMV,
                    .List = "ProfileList",
                    .Rows = {.Status = Profile::RowStatus},
                    .Buttons = {{.Name = "AddBtn", .Caption = "Add", .Run = [this] { Editor->Open(true); }},
                                {.Name = "EditBtn",
                                 .Caption = "Edit",
                                 .Run = [this] { Editor->Open(false); },
                                 .Mode = ButtonMode::RowMode},
                                CloseButton("CloseBtn")}});
    Editor = new TFeatureSubDialog(
        this, *Profiles,
        {.Name = "ProfileEditor",
         .Caption = "Profile",
         .Fields = {{"Index", "IndexEdit", Profile::Index, FieldKind::Edit, "%i{n1x100}", "IndexBox"},
                    {"Description", "DescriptionEdit", Profile::Description},
                    {.Caption = "Row Status",
                     .Name = "StatusCombo",
                     .Var = Profile::RowStatus,
                     .Kind = FieldKind::Combo,
                     .Hidden = true}},
         .CloseCaption = "Close",
         .OnOpen =
             [this](bool adding) {
                 Editor->setWindowTitle(adding ? QStringLiteral("Profile (Add)")
                                               : QStringLiteral("Profile (Edit)"));
             },
         .Plan =
             [this](bool adding) {
                 return WritePlan{.Steps = {adding ? CreateRowStep(*Profiles) : ChangeRowStep(*Profiles)},
                                  .ReRead = ReReadAfterWrite::Always};
             }});
}

TKitPortForm::TKitPortForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "KitPortForm", .Width = 500, .Height = 300}) {
    Ports = AddRequestOf<CountingRequest>(
        {.Array = &Port::Array,
         .Kind = MVT_FMV,
         .IndexCount = 1,
         .Fields = {{"Port VLAN ID", "PvidEdit", Port::PortVlanId, FieldKind::Edit, "%i{}"}},
         .List = "PortList",
         .Rows = {.Fixed = true},
         .Buttons = {{.Name = "SetBtn", .Caption = "Set", .Run = [this] {
                          Ports->Write(OneSet(ReReadAfterWrite::OnSuccess));
                      }}}});
}

TKitBoxesForm::TKitBoxesForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "KitBoxesForm", .Width = 500, .Height = 400}) {
    Interval = AddRequest({.Array = &Clock::Array,
                           .Fields = {{.Caption = "Poll Interval",
                                       .Name = "IntervalEdit",
                                       .Var = Clock::PollInterval,
                                       .Kind = FieldKind::NoLimit,
                                       .Rule = "%i{n30x99999}",
                                       .NoLimitBox = "IntervalNoLimit",
                                       .Sentinel = "0"}}});
    Vlans = AddRequest({.Array = &Vlan::Array,
                        .Kind = MVT_UMV,
                        .Fields = {{"Egress Ports", "EgressGrid", Vlan::EgressPorts, FieldKind::PortGrid}},
                        .List = "VlanList"});
}

TKitShowForm::TKitShowForm(QWidget* owner)
    : TFeatureForm(owner, {.Name = "KitShowForm", .Width = 500, .Height = 400, .EditorColumns = 2}) {
    Vlans = AddRequest(
        {.Array = &Vlan::Array,
         .Kind = MVT_UMV,
         .Fields = {{"VLAN ID", "VidEdit", Vlan::VlanId, FieldKind::Edit, "%i{n2x4094l4}"},
                    {.Caption = "VLAN Name", .Name = "NameEdit", .Var = Vlan::VlanName, .DisplayOnly = true},
                    {.Caption = "Row Status",
                     .Name = "StatusCombo",
                     .Var = Vlan::RowStatus,
                     .Kind = FieldKind::Combo,
                     .Hidden = true},
                    {.Caption = "Egress Ports",
                     .Name = "EgressSelector",
                     .Var = Vlan::EgressPorts,
                     .Kind = FieldKind::Ports,
                     .DisplayOnly = true},
                    {"Untagged Ports", "UntaggedSelector", Vlan::UntaggedPorts, FieldKind::Ports},
                    {.Caption = "Forbidden Ports",
                     .Name = "ForbiddenGrid",
                     .Var = Vlan::ForbiddenEgressPorts,
                     .Kind = FieldKind::PortGrid,
                     .DisplayOnly = true}},
         .List = "VlanList",
         .Rows = {.Status = Vlan::RowStatus,
                  .AfterModeChange = [this](bool editMode) { Modes.push_back(editMode); }},
         .Buttons = {{.Name = "AddBtn",
                      .Caption = "Add",
                      .Run =
                          [this] {
                              Vlans->Write({.Steps = {CreateRowStep(
                                                *Vlans, {Vlan::VlanName, Vlan::EgressPorts,
                                                         Vlan::ForbiddenEgressPorts, Vlan::UntaggedPorts})},
                                            .ReRead = ReReadAfterWrite::Always});
                          },
                      .Mode = ButtonMode::AddMode},
                     ChangeRowButton("SetBtn"),
                     DeleteRowButton("DeleteBtn")}});
    Current = AddRequest(
        {.Array = &Current::Array,
         .Kind = MVT_UMV,
         .Fields =
             {{.Caption = "VLAN", .Name = "CurrentVlanEdit", .Var = Current::VlanIndex, .DisplayOnly = true}},
         .List = "CurrentList"});
}

TKitCounterForm::TKitCounterForm(QWidget* owner, bool reselect)
    : TFeatureForm(owner, {.Name = "KitCounterForm", .Width = 500, .Height = 300}) {
    Counters =
        AddRequest({.Array = &Counter::Array,
                    .Kind = MVT_UMV,
                    .Fields = {{"Counter State", "StateCombo", Counter::CounterState, FieldKind::Combo}},
                    .List = "CounterList",
                    .Rows = {.Fixed = true, .ReselectAfterWrite = reselect}});
}

void RegisterKitTestDialogs() {
    RegisterDialogs<TKitTestForm, TKitListForm, TKitPortForm, TKitBoxesForm, TKitShowForm>();
}

#include "moc_kittestform.cpp"
