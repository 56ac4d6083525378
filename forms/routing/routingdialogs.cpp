#include "forms/routing/routingdialogs.h"

#include "forms/routing/ipstaticrouteform.h"
#include "main/dialogtable.h"

void RegisterRoutingDialogs() {
    static constexpr DialogRegistration kDialogs[] = {
        {"TIpStaticRouteForm", &MakeDialog<TIpStaticRouteForm>},
    };
    RegisterDialogs(kDialogs);
}
