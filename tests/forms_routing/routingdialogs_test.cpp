// The table tests of the routing and system-service forms library over every dialog it registers: a
// click queued for the main window does not run while a dialog is being built, and each dialog opens
// from its menu command on the main window; the per-model dialogs read their model's table and have
// none on another device; and a read that fails is shown.

#include "forms/routing/currenttimeform.h"
#include "forms/routing/dnsctrlform.h"
#include "forms/routing/ipctrlform.h"
#include "forms/routing/ipstaticrouteform.h"
#include "forms/routing/routeredistributform.h"
#include "forms/routing/tcpwebform.h"
#include "platform/reportlistview.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>

namespace {

using RoutingDialogs = RoutingDialogTest;

// A dialog's request, by its menu command.
struct RequestOf {
    const char* handler;
    FeatureRequest* (*request)(QDialog* dialog);
};

template <typename Form, FeatureRequest* Form::*Member>
FeatureRequest* Request(QDialog* dialog) {
    return static_cast<Form*>(dialog)->*Member;
}

constexpr RequestOf kPerModelDialogs[] = {
    {"IPControlTable1Click", &Request<TIpCtrlForm, &TIpCtrlForm::IpRequest>},
    {"IPStaticRoutingTable1Click", &Request<TIpStaticRouteForm, &TIpStaticRouteForm::RouteRequest>},
    {"RouteRedistributionTable1Click",
     &Request<TRouteRedistributForm, &TRouteRedistributForm::RedistributionRequest>},
    {"DNSControlTable1Click", &Request<TDNSCtrlForm, &TDNSCtrlForm::DnsRequest>},
    {"TelnetSettings1Click", &Request<TTCPWEBForm, &TTCPWEBForm::PortRequest>},
};

TEST_F(RoutingDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(RoutingDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

TEST_F(RoutingDialogs, PerModelDialogsReadTheirModelsTableAndNoneOnAnotherDevice) {
    UseSwitch(52);
    for (const RequestOf& c : kPerModelDialogs) {
        SCOPED_TRACE(c.handler);
        WithDialog(c.handler, [&](QDialog* dialog) {
            FeatureRequest* request = c.request(dialog);
            ASSERT_TRUE(WaitIdle(request));
            const std::string oid = request->VarList.Item(request->VarList.IndexCount).oid;
            EXPECT_NE(oid.find(".114.1.3."), std::string::npos) << oid;
            if (request->ListView != nullptr) {
                EXPECT_GT(request->ListView->ItemCount(), 0);
            }
        });
    }
    UseOtherSwitch();
    for (const RequestOf& c : kPerModelDialogs) {
        SCOPED_TRACE(c.handler);
        WithDialog(c.handler, [&](QDialog* dialog) {
            FeatureRequest* request = c.request(dialog);
            EXPECT_EQ(request->VarList.Count(), 0);
            EXPECT_TRUE(request->DataComplete()); // nothing holds the dialog open
            EXPECT_EQ(static_cast<TFeatureForm*>(dialog)->StatusLine.Text(),
                      "This device is neither a KMR-6400-28 nor a KMR-6400-52: it has no such table.");
        });
    }
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(RoutingDialogs, AReadFailureIsShown) {
    constexpr RequestOf kDialogs[] = {
        {"Time1Click", &Request<TCurrentTimeForm, &TCurrentTimeForm::ClockRequest>},
        {"IPControlTable1Click", &Request<TIpCtrlForm, &TIpCtrlForm::IpRequest>},
        {"IPStaticRoutingTable1Click", &Request<TIpStaticRouteForm, &TIpStaticRouteForm::RouteRequest>},
    };
    for (const RequestOf& c : kDialogs) {
        SCOPED_TRACE(c.handler);
        WithDialog(c.handler, [&](QDialog* dialog) {
            auto* form = static_cast<TFeatureForm*>(dialog);
            FeatureRequest* request = c.request(dialog);
            ASSERT_TRUE(WaitIdle(request));
            request->Timeout = 20; // one try of 200 ms; the answer comes long after it
            request->Retries = 0;
            switch_.Control({"--delay", "1000"});
            form->Refresh();
            ASSERT_TRUE(WaitIdle(request));
            switch_.Control({"--delay", "0"});
            EXPECT_TRUE(form->StatusLine.Text().startsWith("Get: (SNMPClass) SNMP request timed out!"))
                << form->StatusLine.Text().toStdString();
            EXPECT_TRUE(request->DataComplete());
        });
    }
}

} // namespace
