#include "forms/aclqos/qosportmapform.h"

#include "framework/featurerequest.h"
#include "mib/oid_aclqos.h"
#include "platform/promptservice.h"

namespace {

// Set answers the gate's refusal without an exclamation mark; Refresh answers with one.
constexpr const char* kSetRefusal = "Get data not complete";
constexpr const char* kRefreshRefusal = "Get data not complete!";

constexpr FormSpec kMapForm{.Width = 560, .Height = 480};

} // namespace

TQosPortMapForm::TQosPortMapForm(QWidget* owner, const QosPortMapSpec& spec)
    : TFeatureForm(owner, spec.Form) {
    MapRequest = AddRequest(
        {.Array = spec.Array,
         .Kind = MVT_UMV,
         .Fields = spec.Fields,
         .List = "ListView1",
         .Counter = "StaticText1",
         .Gate = {.Refusal = kSetRefusal},
         .Rows = {.AfterModeChange = [this](bool) { KeepIndexDisabled(); }},
         .Buttons = {{.Name = "RefreshButton", .Caption = "Refresh", .Run = [this] { RefreshClick(); }},
                     {.Name = "SetButton",
                      .Caption = "Set",
                      .Run = [this] { MapRequest->Write(OneSet(ReReadAfterWrite::Always)); },
                      .Mode = ButtonMode::RowMode},
                     StopButton("StopButton"),
                     CloseButton("CloseButton")}});
    KeepIndexDisabled();
}

void TQosPortMapForm::RefreshClick() {
    if (!MapRequest->DataComplete()) {
        ShowInformation(QString::fromLatin1(kRefreshRefusal), this);
        return;
    }
    Refresh();
}

void TQosPortMapForm::KeepIndexDisabled() {
    if (MapRequest == nullptr) {
        return; // still being built
    }
    for (int var = 0; var < MapRequest->VarList.IndexCount; ++var) {
        if (QWidget* index = MapRequest->Control(var)) {
            index->setEnabled(false);
        }
    }
}

namespace Scheduling = QosWeightTable;
namespace ColorMap = QosColorTable1;
namespace UserPriority = QosClassIdTable;
namespace DscpMap = Qos8021pPriorityTable1;

TQoSSchedulingMapColorControlForm::TQoSSchedulingMapColorControlForm(QWidget* owner)
    : TQosPortMapForm(
          owner,
          {.Form = kMapForm,
           .Array = &Scheduling::Array,
           .Fields = {
               {"Port Index", "PortIndexEdit", Scheduling::Port, FieldKind::Edit, "%i{n1x768l3}"},
               {.Name = "ClassIDEdit", .Var = Scheduling::ClassId, .Rule = "%i{n0x7l1}"},
               {.Name = "weightedit", .Var = Scheduling::Weight, .Rule = "%i{n0x127l3}"},
               {.Name = "Mechcbx", .Var = Scheduling::Mechanism, .Kind = FieldKind::Combo},
               {.Name = "efficCBX", .Var = Scheduling::MechanismEffective, .Kind = FieldKind::Combo}}}) {}

TQos8021pMapColorControlForm::TQos8021pMapColorControlForm(QWidget* owner)
    : TQosPortMapForm(
          owner,
          {.Form = kMapForm,
           .Array = &ColorMap::Array,
           .Fields = {{"Port Index", "PortIndexEdit", ColorMap::PortIndex, FieldKind::Edit, "%i{n1x512l3}"},
                      {.Name = "DSCPIndexEdit", .Var = ColorMap::PriorityIndex, .Rule = "%i{n0x7l1}"},
                      {.Name = "ColorCBX", .Var = ColorMap::Color, .Kind = FieldKind::Combo}}}) {}

TQos8021pUserProrityForm::TQos8021pUserProrityForm(QWidget* owner)
    : TQosPortMapForm(
          owner,
          {.Form = kMapForm,
           .Array = &UserPriority::Array,
           .Fields = {{.Name = "PortIndexEdit", .Var = UserPriority::Port, .Rule = "%i{n1x512l3}"},
                      {"Priority", "PriorityIndexEdit", UserPriority::Index, FieldKind::Edit, "%i{n0x7l1}"},
                      {.Name = "CLASSIDEdit", .Var = UserPriority::ClassId, .Rule = "%i{n0x7l1}"}}}) {}

TDSCPMapColorControlForm::TDSCPMapColorControlForm(QWidget* owner)
    : TQosPortMapForm(
          owner,
          {.Form = kMapForm,
           .Array = &DscpMap::Array,
           .Fields = {{"Port Index", "PortIndexEdit", DscpMap::PortIndex, FieldKind::Edit, "%i{n1x28l2}"},
                      {.Name = "DSCPIndexEdit", .Var = DscpMap::DscpIndex, .Rule = "%i{n0x63l2}"},
                      {.Name = "PriorityEdit", .Var = DscpMap::Var802_1pPriority, .Rule = "%i{n0x7l1}"},
                      {.Name = "NewDSCPEdit", .Var = DscpMap::NewDscp, .Rule = "%i{n0x63l2}"}}}) {}

#include "moc_qosportmapform.cpp"
