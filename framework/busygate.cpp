#include "framework/busygate.h"

#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/vksnmprequest2controls.h"

bool BusyGate::Pass(QWidget* parent) const {
    if (request_.Busy == 0) {
        return true;
    }
    ShowInformation(ToWidgetText(refusal_), parent);
    return false;
}
