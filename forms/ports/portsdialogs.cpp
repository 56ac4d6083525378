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

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TAggregatorPortTableForm", &MakeDialog<TAggregatorPortTableForm>},
    {"TPortTrunkForm", &MakeDialog<TPortTrunkForm>},
    {"TPortMirrorForm", &MakeDialog<TPortMirrorForm>},
    {"TRSPANForm", &MakeDialog<TRSPANForm>},
    {"TLLDPPortConfigForm", &MakeDialog<TLLDPPortConfigForm>},
    {"TLLDP_Management_Address", &MakeDialog<TLLDP_Management_Address>},
    {"TLLDPConfigVLANNameForm", &MakeDialog<TLLDPConfigVLANNameForm>},
    {"TLLDPConfigProtocolVLANForm", &MakeDialog<TLLDPConfigProtocolVLANForm>},
    {"TLLDPConfigProtocolForm", &MakeDialog<TLLDPConfigProtocolForm>},
    {"TLLDPDot3PortConfigForm", &MakeDialog<TLLDPDot3PortConfigForm>},
    {"TLLDPRemoteForm", &MakeDialog<TLLDPRemoteForm>},
    {"TLLDPLocSysDataForm", &MakeDialog<TLLDPLocSysDataForm>},
    {"TLLDPDot3LinkAggForm", &MakeDialog<TLLDPDot3LinkAggForm>},
    {"TTpBridgePortInfo_Table", &MakeDialog<TTpBridgePortInfo_Table>},
};

} // namespace

void RegisterPortDialogs() {
    RegisterDialogs(kDialogs);
    RegisterDdmDialogs();
}
