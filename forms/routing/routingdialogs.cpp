#include "forms/routing/routingdialogs.h"

#include "forms/routing/arpipv6controlform.h"
#include "forms/routing/dnsctrlform.h"
#include "forms/routing/ipctrlform.h"
#include "forms/routing/ipstaticrouteform.h"
#include "forms/routing/ipv6staticrouteform.h"
#include "main/dialogtable.h"

void RegisterRoutingDialogs() {
    static constexpr DialogRegistration kDialogs[] = {
        {"TIpCtrlForm", &MakeDialog<TIpCtrlForm>},
        {"TIpStaticRouteForm", &MakeDialog<TIpStaticRouteForm>},
        {"TIpv6StaticRouteForm", &MakeDialog<TIpv6StaticRouteForm>},
        {"TARPIPV6ControlForm", &MakeDialog<TARPIPV6ControlForm>},
        {"TDNSCtrlForm", &MakeDialog<TDNSCtrlForm>},
    };
    RegisterDialogs(kDialogs);
}
