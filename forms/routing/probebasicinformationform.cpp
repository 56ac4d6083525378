#include "forms/routing/probebasicinformationform.h"

#include "mib/oid_snmpmonitoring.h"

#include <QLabel>

namespace Probe = RmonCapabilities;

namespace {

// The RMON groups the program itself offers, whatever bits the probe reports.
constexpr const char* kCapabilities = "etherStats,historyControl,etherHistory,alarm,event,probeConfig";

} // namespace

TProbeBasicInformationForm::TProbeBasicInformationForm(QWidget* owner)
    : TFeatureForm(owner, {.Width = 520, .Height = 200, .Status = StatusKind::SingleText}) {
    ProbeRequest = AddRequest(
        {.Array = &Probe::Array,
         .Blocking = true,
         .Fields = {{.Name = "edtCap", .Var = Probe::Capabilities, .Hidden = true},
                    {.Caption = "Capabilities", .Name = "stCap", .Kind = FieldKind::Label},
                    {"Software Revision", "stSoftware", Probe::SoftwareRevision, FieldKind::Text},
                    {.Name = "cbxReset", .Var = Probe::ResetControl, .Kind = FieldKind::Combo}},
         .Buttons = {RefreshButton("btnGet"), {.Name = "btnSet", .Caption = "Set", .Run = [this] {
                                                   // Reset Control is the only writable variable.
                                                   ProbeRequest->Write(OneSet(ReReadAfterWrite::Always));
                                               }}}});
    Find<QLabel>("stCap")->setText(QString::fromLatin1(kCapabilities));
}

#include "moc_probebasicinformationform.cpp"
