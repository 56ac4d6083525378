#include "forms/routing/routingdialogs.h"

#include "forms/routing/arpipv6controlform.h"
#include "forms/routing/currenttimeform.h"
#include "forms/routing/dnsctrlform.h"
#include "forms/routing/equipmentbasicinfoform.h"
#include "forms/routing/ipctrlform.h"
#include "forms/routing/ipstaticrouteform.h"
#include "forms/routing/ipv6staticrouteform.h"
#include "forms/routing/logsavecontrolform.h"
#include "forms/routing/multipleconfigcontrolform.h"
#include "forms/routing/pimmgmtinform.h"
#include "forms/routing/policyrouteform.h"
#include "forms/routing/probebasicinformationform.h"
#include "forms/routing/routeredistributform.h"
#include "forms/routing/smtpcontrolform.h"
#include "forms/routing/summertimeform.h"
#include "forms/routing/systemloghostform.h"
#include "forms/routing/tcpwebform.h"
#include "forms/routing/timerangeform.h"
#include "main/dialogtable.h"

void RegisterRoutingDialogs() {
    static constexpr DialogRegistration kDialogs[] = {
        {"TCurrentTimeForm", &MakeDialog<TCurrentTimeForm>},
        {"TSummerTimeForm", &MakeDialog<TSummerTimeForm>},
        {"TTimeRangeForm", &MakeDialog<TTimeRangeForm>},
        {"TSystemLogHostForm", &MakeDialog<TSystemLogHostForm>},
        {"TLogSaveControlForm", &MakeDialog<TLogSaveControlForm>},
        {"TTCPWEBForm", &MakeDialog<TTCPWEBForm>},
        {"TSMTPControlForm", &MakeDialog<TSMTPControlForm>},
        {"TMultipleConfigControlForm", &MakeDialog<TMultipleConfigControlForm>},
        {"TProbeBasicInformationForm", &MakeDialog<TProbeBasicInformationForm>},
        {"TEquipmentBasicInfoForm", &MakeDialog<TEquipmentBasicInfoForm>},
        {"TPIMmgmtInform", &MakeDialog<TPIMmgmtInform>},
        {"TPolicyRouteForm", &MakeDialog<TPolicyRouteForm>},
        {"TIpCtrlForm", &MakeDialog<TIpCtrlForm>},
        {"TIpStaticRouteForm", &MakeDialog<TIpStaticRouteForm>},
        {"TRouteRedistributForm", &MakeDialog<TRouteRedistributForm>},
        {"TIpv6StaticRouteForm", &MakeDialog<TIpv6StaticRouteForm>},
        {"TARPIPV6ControlForm", &MakeDialog<TARPIPV6ControlForm>},
        {"TDNSCtrlForm", &MakeDialog<TDNSCtrlForm>},
    };
    RegisterDialogs(kDialogs);
}
