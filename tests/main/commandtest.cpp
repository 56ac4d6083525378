#include "tests/main/commandtest.h"

#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmppanel.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/modalwatch.h"
#include "tests/common/testsession.h"
#include "tests/common/waitfor.h"

#include <cstdlib>
#include <memory>

#include <QElapsedTimer>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>

uint16_t SimPort(const std::string& which) {
    const char* port = std::getenv(("KMR_SIM_PORT_" + which).c_str());
    return port != nullptr ? static_cast<uint16_t>(std::atoi(port)) : 0;
}

void AimSessionAt(uint16_t port, double uiScale) {
    OpenTestSessionOnce();
    SnmpDefaults = StartDefaults();
    SnmpDefaults.Device.Address = "127.0.0.1";
    SnmpDefaults.Device.Port = port;
    SnmpDefaults.Security.Version = 0;
    SnmpDefaults.Security.ReadCommunity = "public";
    SnmpDefaults.Security.WriteCommunity = "private";
    SnmpDefaults.Timeout = 200;
    ResetSessionContext();
    DeviceAddress = "127.0.0.1";
    UiScale = uiScale;

    VkSNMPRequest2Edits request(nullptr);
    request.Asynchronous = 0;
    static const MibVarDef kObjectId[] = {
        {"1.3.6.1.2.1.1.2", "Object ID", VkSyntax::objectid, VkAccess::readonly},
        {},
    };
    request.VarList = VkSNMPVarList(kObjectId, SVT_SV, 0);
    if (request.Get()) {
        ModelObjectId = request.VarList.Item(0).value;
        ModelName = std::string(ModelNameOf(ModelObjectId));
    }
}

namespace {

QString StatusLine(const TSNMPPanel* panel) {
    return panel->MsgPanel != nullptr ? panel->MsgPanel->MsgBar->currentMessage() : QString();
}

// The panel that shows a request.
TSNMPPanel* PanelOf(TConfigForm* form, VkSNMPRequest2Edits* request) {
    for (TSNMPPanel* panel : form->findChildren<TSNMPPanel*>()) {
        if (panel->Request == request) {
            return panel;
        }
    }
    return nullptr;
}

} // namespace

ShownDialog::View AwaitViewRead(TConfigForm* form) {
    ShownDialog::View view;
    QPointer<TConfigForm> guard(form);
    VkSNMPRequest2Edits* request = form->CurrentRequest;
    TSNMPPanel* panel = request != nullptr ? PanelOf(form, request) : nullptr;
    if (panel == nullptr) {
        return view;
    }
    view.readEnded =
        WaitUntil([&] { return guard.isNull() || (request->Busy == 0 && !StatusLine(panel).isEmpty()); },
                  kFirstReadMilliseconds);
    if (guard.isNull()) {
        view.readEnded = false;
        return view;
    }
    view.failures = request->FailureCount;
    view.status = FromWidgetText(StatusLine(panel));
    view.variables = request->VarList.Count();
    view.columnOid = view.variables > 0 ? request->VarList.Item(view.variables - 1).oid : "";
    return view;
}

ShownDialog WatchGenericDialog(const std::function<void()>& command,
                               const std::function<void(TConfigForm*)>& inspect,
                               const std::function<void(TConfigForm*, int view)>& inspectView) {
    ShownDialog shown;
    QElapsedTimer clock;
    // A generic dialog is looked at once its first read has started; one that never starts a read is
    // closed as it is after five seconds.
    const auto ready = [&clock](QDialog* dialog) {
        auto* form = qobject_cast<TConfigForm*>(dialog);
        if (form == nullptr) {
            return false;
        }
        if (!clock.isValid()) {
            clock.start();
        }
        return form->CurrentRequest != nullptr || clock.elapsed() > 5000;
    };
    ModalWatch watch(
        [&](QDialog* dialog) {
            auto* form = static_cast<TConfigForm*>(dialog);
            shown.caption = FromWidgetText(form->windowTitle());
            if (form->CurrentRequest == nullptr) {
                return;
            }
            QPointer<TConfigForm> guard(form);
            const auto awaitView = [&] {
                shown.views.push_back(AwaitViewRead(form));
                if (!guard.isNull() && inspectView) {
                    inspectView(form, static_cast<int>(shown.views.size()) - 1);
                }
            };
            awaitView();
            if (form->Type == cfPages) {
                for (int page = 1; !guard.isNull() && page < form->PageControl->count(); ++page) {
                    form->PageControl->setCurrentIndex(page);
                    awaitView();
                }
            }
            if (!guard.isNull() && inspect) {
                inspect(form);
            }
        },
        ready);
    command();
    shown.shown = watch.Shown();
    return shown;
}
