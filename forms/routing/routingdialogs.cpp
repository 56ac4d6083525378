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
    RegisterDialogs<TCurrentTimeForm, TSummerTimeForm, TTimeRangeForm, TSystemLogHostForm,
                    TLogSaveControlForm, TTCPWEBForm, TSMTPControlForm, TMultipleConfigControlForm,
                    TProbeBasicInformationForm, TEquipmentBasicInfoForm, TPIMmgmtInform, TPolicyRouteForm,
                    TIpCtrlForm, TIpStaticRouteForm, TRouteRedistributForm, TIpv6StaticRouteForm,
                    TARPIPV6ControlForm, TDNSCtrlForm>();
}
