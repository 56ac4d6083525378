#include "forms/switching/switchingdialogs.h"

#include "forms/switching/dot3tableform.h"
#include "forms/switching/erpsvlanunitform.h"
#include "forms/switching/garpform.h"
#include "forms/switching/mstpportstateform.h"
#include "forms/switching/pbridgeconfigform.h"
#include "forms/switching/portcapabilities8021dform.h"
#include "forms/switching/privatevlanform.h"
#include "forms/switching/spanningtreealgorithmform.h"
#include "forms/switching/stpinfoform.h"
#include "forms/switching/voicevlanglobalform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TVoiceVLANGlobalForm", &MakeDialog<TVoiceVLANGlobalForm>},
    {"TPrivateVLANForm", &MakeDialog<TPrivateVLANForm>},
    {"TSecondaryVlanForm", &MakeDialog<TSecondaryVlanForm>},
    {"TERPSVLANUnitForm", &MakeDialog<TERPSVLANUnitForm>},
    {"TMSTPPortStateForm", &MakeDialog<TMSTPPortStateForm>},
    {"TSpanningTreeAlgorithmForm", &MakeDialog<TSpanningTreeAlgorithmForm>},
    {"TSTP_Info", &MakeDialog<TSTP_Info>},
    {"TGARPForm", &MakeDialog<TGARPForm>},
    {"TPBridgeConfigForm", &MakeDialog<TPBridgeConfigForm>},
    {"TPortCapabilities8021dForm", &MakeDialog<TPortCapabilities8021dForm>},
    {"Tdot3ControlForm", &MakeDialog<Tdot3ControlForm>},
    {"Tdot3PauseForm", &MakeDialog<Tdot3PauseForm>},
};

} // namespace

void RegisterSwitchingDialogs() {
    RegisterDialogs(kDialogs);
}
