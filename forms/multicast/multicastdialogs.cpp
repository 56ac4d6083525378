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

void RegisterMulticastDialogs() {
    RegisterDialogs<TMulticastForwardingInformationForm, TForwardUnregisteredInformationForm,
                    TTpGroupDestinationForwardedForm, TNLBMulticastFDBForm, TIGMPSnoopingStaticGroupForm,
                    TMLDSnoopingStaticGroupForm, TIGMPRouterPortsForm, TMLDRouterProtsForm,
                    TIGMPSnoopingDataDrivenLearingGroupForm, TMLDSnoopingDataDrivenLearingGroupForm,
                    TIGMPSnoopingForwardingForm, TMLDSnoopingForwardingTableForm, TIGMPSnoopingGroupForm,
                    TMLDSnoopingGroupForm, TIGMPMulticastVlanForm, TmldMulticastVlanForm,
                    TMcastProxyGroupForm, TIGMPSnoopingProxyUpstreamInterfaceForm,
                    TMLDSnoopingProxyUpstreamInterfaceForm>();
    // The two proxy group commands say which table their dialog shows.
    RegisterPreset("ProxyGroupFamily", [](int value) { ProxyGroupFamily = value; });
}
