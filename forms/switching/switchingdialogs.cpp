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

void RegisterSwitchingDialogs() {
    RegisterDialogs<TVoiceVLANGlobalForm, TPrivateVLANForm, TSecondaryVlanForm, TERPSVLANUnitForm,
                    TMSTPPortStateForm, TSpanningTreeAlgorithmForm, TSTP_Info, TGARPForm, TPBridgeConfigForm,
                    TPortCapabilities8021dForm, Tdot3ControlForm, Tdot3PauseForm>();
}
