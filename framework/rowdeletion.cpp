#include "framework/rowdeletion.h"

#include "framework/blockingmodeguard.h"
#include "framework/varvaluesguard.h"
#include "platform/promptservice.h"
#include "snmp/skipflagsguard.h"
#include "snmp/vksnmprequest2edits.h"

#include <exception>

void DeleteSelectedRow(VkSNMPRequest2Edits& request, int statusIndex, const char* deleteValue) {
    if (AskOkCancel(QStringLiteral("Are you sure to delete it?"), request.Owner()) != PromptResult::Ok) {
        return;
    }
    try {
        if (!request.AwaitTurnToWrite()) {
            return;
        }
    } catch (const std::exception& e) {
        request.ShowStatus(e.what());
        return;
    }
    {
        BlockingModeGuard blocking(request);
        SkipFlagsGuard skips(request.VarList);
        VarValuesGuard status(request.VarList, {statusIndex});
        request.Active = 1;
        for (int i = request.VarList.IndexCount; i < request.VarList.Count(); ++i) {
            if (i != statusIndex) {
                skips.Skip(i);
            }
        }
        try {
            request.VarList.Item(statusIndex).value = deleteValue;
            request.Set(false, false);
        } catch (const std::exception& e) {
            request.ShowStatus(e.what());
        }
    }
    request.Get();
}
