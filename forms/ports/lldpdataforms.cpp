#include "forms/ports/lldpdataforms.h"

#include "forms/ports/lldpnames.h"
#include "forms/ports/systemnamehint.h"
#include "mib/oid_lldplag.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"

#include <QLabel>
#include <QLineEdit>

namespace {

namespace Remote = LldpChassisIdSubtypeTable;
namespace Local = LldpChassisIdSubtype;
namespace LinkAgg = LldpDot3LinkAggregationStatusTable1;

} // namespace

TLLDPRemoteForm::TLLDPRemoteForm(QWidget* owner) : TFeatureForm(owner, {.Width = 700, .Height = 549}) {
    RemoteRequest = AddRequest(
        {.Array = &Remote::Array,
         .Kind = MVT_FMV,
         .List = "ListView1",
         .Counter = "StaticText1",
         .Buttons = {{.Name = "GetButton", .Caption = "Refresh", .Run = [this] { GetButtonClick(); }},
                     StopButton("Stop"),
                     CloseButton("CloseButton")},
         .OnRow = [](VkSNMPVarList& list) {
             ShowBitNames(list, Remote::SystemCapabilitiesSupported, kRemoteCapabilityNames);
             ShowBitNames(list, Remote::SystemCapabilitiesEnabled, kRemoteCapabilityNames);
         }});
}

void TLLDPRemoteForm::GetButtonClick() {
    if (RemoteRequest->DataComplete()) {
        Refresh();
    } else if (RemoteRequest->Active != 0) {
        // A walk still under way; after Stop the stopped walk simply ends first.
        ShowInformation(QStringLiteral("Get data not complete."), this);
    }
}

TLLDPLocSysDataForm::TLLDPLocSysDataForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 467, .Height = 228}) {
    LocalRequest = AddRequest(
        {.Array = &Local::Array,
         .Kind = SVT_SV,
         .Fields = {{"Local Chassis ID Subtype", "subtypeText", Local::ChassisIdSubtype, FieldKind::Text},
                    {"Local Chassis ID", "IDText", Local::ChassisId, FieldKind::Text},
                    // Names and descriptions of any length: read-only edits that scroll, never cut.
                    {"Local System Name", "sysNameText", Local::SystemName, FieldKind::Edit},
                    {"Local System Description", "sysDescText", Local::SystemDescription, FieldKind::Edit},
                    {"Local System Capabilities Supported", "CapSupportEdit",
                     Local::SystemCapabilitiesSupported},
                    {"Local System Capabilities Enabled", "capEnableEdit", Local::SystemCapabilitiesEnabled}},
         .Buttons = {RefreshButton("GetButton"), CloseButton("CloseButton")},
         .OnRow = [](VkSNMPVarList& list) {
             ShowBitNames(list, Local::SystemCapabilitiesSupported, kLocalCapabilityNames);
             ShowBitNames(list, Local::SystemCapabilitiesEnabled, kLocalCapabilityNames);
         }});
    Find<QLineEdit>("sysNameText")->setReadOnly(true);
    Find<QLineEdit>("sysDescText")->setReadOnly(true);
    Find<QLineEdit>("CapSupportEdit")->setEnabled(false);
    Find<QLineEdit>("capEnableEdit")->setEnabled(false);
    LocalRequest->SetEndOfRead([this](const VkSNMPError&) { SetSystemNameHint(); });
}

void TLLDPLocSysDataForm::SetSystemNameHint() {
    auto* name = Find<QLineEdit>("sysNameText");
    name->setToolTip(ToWidgetText(SystemNameHint(FromWidgetText(name->text()))));
    auto* description = Find<QLineEdit>("sysDescText");
    description->setToolTip(description->text());
}

TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 511, .Height = 533}) {
    LinkAggRequest =
        AddRequest({.Array = &LinkAgg::Array,
                    .Kind = MVT_FMV,
                    .List = "ListView1",
                    .Counter = "StaticText1",
                    .Buttons = {RefreshButton("GetButton"), CloseButton("CloseButton")},
                    .OnRow = [](VkSNMPVarList& list) {
                        ShowBitNames(list, LinkAgg::LinkAggregationStatus, kLinkAggregationNames);
                    }});
}

#include "moc_lldpdataforms.cpp"
