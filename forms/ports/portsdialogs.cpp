#include "forms/ports/portsdialogs.h"

#include "forms/ports/aggregatorporttableform.h"
#include "forms/ports/ddmdialogs.h"
#include "forms/ports/lldpconfigforms.h"
#include "forms/ports/lldpdataforms.h"
#include "forms/ports/portmirrorform.h"
#include "forms/ports/porttrunkform.h"
#include "forms/ports/rspanform.h"
#include "forms/ports/tpbridgeportinfoform.h"
#include "main/dialogtable.h"

void RegisterPortDialogs() {
    RegisterDialogs<TAggregatorPortTableForm, TPortTrunkForm, TPortMirrorForm, TRSPANForm,
                    TLLDPPortConfigForm, TLLDP_Management_Address, TLLDPConfigVLANNameForm,
                    TLLDPConfigProtocolVLANForm, TLLDPConfigProtocolForm, TLLDPDot3PortConfigForm,
                    TLLDPRemoteForm, TLLDPLocSysDataForm, TLLDPDot3LinkAggForm, TTpBridgePortInfo_Table>();
    RegisterDdmDialogs();
}
