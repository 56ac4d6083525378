#include "framework/closedwrites.h"

#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoutcometext.h"
#include "snmp/vksnmprequest2controls.h"

#include <algorithm>
#include <string>

#include <QWidget>

namespace {

// The dialog as the user knows it: its caption without the switch address that captions end with (after
// ": " or ":").
std::string DialogName(const QWidget* dialog) {
    std::string caption = FromWidgetText(dialog->windowTitle());
    if (!DeviceAddress.empty() && caption.ends_with(DeviceAddress)) {
        std::string name = caption.substr(0, caption.size() - DeviceAddress.size());
        while (!name.empty() && (name.back() == ' ' || name.back() == ':')) {
            name.pop_back();
        }
        if (!name.empty()) {
            caption = name;
        }
    }
    return caption.empty() ? FromWidgetText(dialog->objectName()) : caption;
}

} // namespace

void TellWritesEndedAfterClose(const QWidget* dialog,
                               const std::vector<const VkSNMPRequest2Controls*>& requests,
                               qint64 closeAskedAt) {
    if (dialog == nullptr || !MainWindow.TellClosedWrite) {
        return;
    }
    std::vector<const VkSNMPRequest2Controls*> told;
    for (const VkSNMPRequest2Controls* request : requests) {
        const VkSNMPRequest2Controls::ToldWrite& last = request->LastToldWrite();
        if (!last.Line.empty() && last.At > closeAskedAt) {
            told.push_back(request);
        }
    }
    std::stable_sort(told.begin(), told.end(), [](const auto* a, const auto* b) {
        return a->LastToldWrite().At < b->LastToldWrite().At;
    });
    const std::string name = DialogName(dialog);
    for (const VkSNMPRequest2Controls* request : told) {
        MainWindow.TellClosedWrite(ClosedDialogWriteMessage(
            name, DeviceText(request->Device.Address, request->Device.Port), request->LastToldWrite().Line));
    }
}
