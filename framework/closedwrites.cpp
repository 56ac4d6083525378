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

// What the main window tells of the request's last write.
std::string ClosedWriteLine(const std::string& dialogName, const VkSNMPRequest2Controls& request) {
    const std::string device = DeviceText(request.Device.Address, request.Device.Port);
    const VkSNMPRequest2Controls::ToldWrite& last = request.LastToldWrite();
    return last.Sent ? ClosedDialogWriteMessage(dialogName, device, last.Line)
                     : ClosedDialogUnsentWriteMessage(dialogName, device);
}

} // namespace

void TellWritesEndedAfterClose(const QWidget* dialog, const std::vector<VkSNMPRequest2Controls*>& requests,
                               qint64 closeAskedAt) {
    if (dialog == nullptr) {
        return;
    }
    for (VkSNMPRequest2Controls* request : requests) {
        if (request->WriteAwaitingTurn()) {
            request->DropWriteNotSent();
        }
    }
    if (!MainWindow.TellClosedWrite) {
        return;
    }
    std::vector<const VkSNMPRequest2Controls*> told;
    for (const VkSNMPRequest2Controls* request : requests) {
        const VkSNMPRequest2Controls::ToldWrite& last = request->LastToldWrite();
        // A write is dropped only when its dialog closes, at the close (in the same millisecond) or after.
        const bool toldAfterClose =
            last.Sent ? !last.Line.empty() && last.At > closeAskedAt : last.At >= closeAskedAt;
        if (toldAfterClose) {
            told.push_back(request);
        }
    }
    std::stable_sort(told.begin(), told.end(), [](const auto* a, const auto* b) {
        return a->LastToldWrite().At < b->LastToldWrite().At;
    });
    const std::string name = DialogName(dialog);
    for (const VkSNMPRequest2Controls* request : told) {
        MainWindow.TellClosedWrite(ClosedWriteLine(name, *request));
    }
}

bool DropWriteOfClosedRowDialog(const QWidget* dialog, VkSNMPRequest2Controls& request) {
    if (dialog == nullptr || !request.WriteAwaitingTurn()) {
        return false;
    }
    request.DropWriteNotSent();
    const int32_t shownAs = request.MessageIndex;
    request.MessageIndex = 1;
    request.ShowStatus(ClosedDialogUnsentWriteMessage(
        DialogName(dialog), DeviceText(request.Device.Address, request.Device.Port)));
    request.KeepShownWriteLine(true);
    request.MessageIndex = shownAs;
    return true;
}
