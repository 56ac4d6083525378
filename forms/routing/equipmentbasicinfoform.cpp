#include "forms/routing/equipmentbasicinfoform.h"

#include "mib/oid_system.h"
#include "platform/contentwidth.h"

#include <QComboBox>
#include <QLineEdit>

namespace Equipment = EquipmentCapacity;

namespace {

// What the equipment's capacity line shows for every switch of the family.
constexpr const char* kCapacity = "Redundant Power and Temperature ";

} // namespace

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 420, .Height = 170}) {
    EquipmentRequest =
        AddRequest({.Array = &Equipment::Array,
                    .Blocking = true,
                    .Fields = {{.Caption = "Equipment Capacity", .Name = "Edit1"},
                               {.Name = "cbxTopology", .Var = Equipment::Topology, .Kind = FieldKind::Combo}},
                    .Buttons = {RefreshButton("BitBtn1"), CloseButton("CloseButton")}});
    Find<QComboBox>("cbxTopology")->setEnabled(false);
    Find<QLineEdit>("Edit1")->setReadOnly(true);
    FitEditToTexts(Find<QLineEdit>("Edit1"), {QString::fromLatin1(kCapacity)});
    EquipmentRequest->SetEndOfRead(
        [this](const VkSNMPError&) { Find<QLineEdit>("Edit1")->setText(QString::fromLatin1(kCapacity)); });
}

#include "moc_equipmentbasicinfoform.cpp"
