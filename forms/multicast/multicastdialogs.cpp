#include "forms/multicast/multicastdialogs.h"

#include "forms/multicast/forwardingforms.h"
#include "forms/multicast/mcastproxygroupform.h"
#include "forms/multicast/multicastvlanform.h"
#include "forms/multicast/nlbmulticastfdbform.h"
#include "forms/multicast/proxyupstreaminterfaceform.h"
#include "forms/multicast/snoopingreadforms.h"
#include "forms/multicast/snoopingrouterportsform.h"
#include "forms/multicast/snoopingstaticgroupform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TMulticastForwardingInformationForm", &MakeDialog<TMulticastForwardingInformationForm>},
    {"TForwardUnregisteredInformationForm", &MakeDialog<TForwardUnregisteredInformationForm>},
    {"TTpGroupDestinationForwardedForm", &MakeDialog<TTpGroupDestinationForwardedForm>},
    {"TNLBMulticastFDBForm", &MakeDialog<TNLBMulticastFDBForm>},
    {"TIGMPSnoopingStaticGroupForm", &MakeDialog<TIGMPSnoopingStaticGroupForm>},
    {"TMLDSnoopingStaticGroupForm", &MakeDialog<TMLDSnoopingStaticGroupForm>},
    {"TIGMPRouterPortsForm", &MakeDialog<TIGMPRouterPortsForm>},
    {"TMLDRouterProtsForm", &MakeDialog<TMLDRouterProtsForm>},
    {"TIGMPSnoopingDataDrivenLearingGroupForm", &MakeDialog<TIGMPSnoopingDataDrivenLearingGroupForm>},
    {"TMLDSnoopingDataDrivenLearingGroupForm", &MakeDialog<TMLDSnoopingDataDrivenLearingGroupForm>},
    {"TIGMPSnoopingForwardingForm", &MakeDialog<TIGMPSnoopingForwardingForm>},
    {"TMLDSnoopingForwardingTableForm", &MakeDialog<TMLDSnoopingForwardingTableForm>},
    {"TIGMPSnoopingGroupForm", &MakeDialog<TIGMPSnoopingGroupForm>},
    {"TMLDSnoopingGroupForm", &MakeDialog<TMLDSnoopingGroupForm>},
    {"TIGMPMulticastVlanForm", &MakeDialog<TIGMPMulticastVlanForm>},
    {"TmldMulticastVlanForm", &MakeDialog<TmldMulticastVlanForm>},
    {"TMcastProxyGroupForm", &MakeDialog<TMcastProxyGroupForm>},
    {"TIGMPSnoopingProxyUpstreamInterfaceForm", &MakeDialog<TIGMPSnoopingProxyUpstreamInterfaceForm>},
    {"TMLDSnoopingProxyUpstreamInterfaceForm", &MakeDialog<TMLDSnoopingProxyUpstreamInterfaceForm>},
};

} // namespace

void RegisterMulticastDialogs() {
    RegisterDialogs(kDialogs);
    // The two proxy group commands say which table their dialog shows.
    RegisterPreset("ProxyGroupFamily", [](int value) { ProxyGroupFamily = value; });
}
