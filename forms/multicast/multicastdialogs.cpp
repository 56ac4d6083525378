#include "forms/multicast/multicastdialogs.h"

#include "forms/multicast/forwardingforms.h"
#include "forms/multicast/nlbmulticastfdbform.h"
#include "main/dialogtable.h"

namespace {

constexpr DialogRegistration kDialogs[] = {
    {"TMulticastForwardingInformationForm", &MakeDialog<TMulticastForwardingInformationForm>},
    {"TForwardUnregisteredInformationForm", &MakeDialog<TForwardUnregisteredInformationForm>},
    {"TTpGroupDestinationForwardedForm", &MakeDialog<TTpGroupDestinationForwardedForm>},
    {"TNLBMulticastFDBForm", &MakeDialog<TNLBMulticastFDBForm>},
};

} // namespace

void RegisterMulticastDialogs() {
    RegisterDialogs(kDialogs);
}
