// The LLDP data dialogs against the simulated switch: capability and link aggregation names for values
// of one and two octets, the hint of a long system name, and the remote table's Refresh while it is read.

#include "forms/ports/lldpdataforms.h"
#include "platform/reportlistview.h"
#include "tests/forms_ports/portstest.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A value sent by the switch, and the names each dialog shows for it. A map sent in two octets (2800)
// is read from its first octet, as one octet would be.
struct Case {
    const char* value;
    const char* remote;
    const char* local;
    const char* linkAggregation;
};
const Case kCases[] = {
    {"28", " bridge,router", " Bridge,Router", " "},
    {"00", " ", " ", " "},
    {"C0", " other,repeater", " Other,Repeater", " aggCapable,aggEnabled"},
    {"04", " telephone", " Telphone", " "},
    {"2800", " bridge,router", " Bridge,Router", " "},
    {"40", " repeater", " Repeater", " aggEnabled"},
};

class LldpDataDialogs : public PortDialogTest {
protected:
    // Puts the cases' values on the switch at the given instances, as many at a time as there are
    // instances (one control run and one Refresh a round), and checks the names shown for each.
    void CheckNames(const std::vector<std::string>& instances, const std::function<void()>& refresh,
                    const std::function<std::string(std::size_t instance)>& shown,
                    const char* Case::*expected) {
        for (std::size_t first = 0; first < std::size(kCases); first += instances.size()) {
            std::vector<std::string> control;
            const std::size_t count = std::min(instances.size(), std::size(kCases) - first);
            for (std::size_t i = 0; i < count; ++i) {
                control.insert(control.end(), {"--set", instances[i], "octets", kCases[first + i].value});
            }
            ASSERT_EQ(switch_.Control(control), 0);
            refresh();
            for (std::size_t i = 0; i < count; ++i) {
                const Case& c = kCases[first + i];
                EXPECT_EQ(shown(i), c.*expected) << c.value;
            }
        }
    }
};

TEST_F(LldpDataDialogs, CapabilityAndLinkAggregationNames) {
    const std::string remote = "1.0.8802.1.1.2.1.4.1.1";
    WithForm<TLLDPRemoteForm>("RemoteTable1Click", [&](TLLDPRemoteForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(WaitIdle(form.RemoteRequest));
        // The telephone's own two-octet values.
        EXPECT_EQ(list->ItemText(1, 10), " bridge,telephone");
        EXPECT_EQ(list->ItemText(1, 11), " telephone");
        CheckNames(
            {remote + ".11.0.1.1", remote + ".12.0.1.1", remote + ".11.0.5.2", remote + ".12.0.5.2"},
            [&] {
                Click(form.Find<QPushButton>("GetButton"));
                ASSERT_TRUE(WaitIdle(form.RemoteRequest));
            },
            [&](std::size_t i) {
                return list->ItemText(static_cast<int>(i / 2), 10 + static_cast<int>(i % 2)).toStdString();
            },
            &Case::remote);
    });
    const std::string local = "1.0.8802.1.1.2.1.3";
    WithForm<TLLDPLocSysDataForm>("SystemData1Click", [&](TLLDPLocSysDataForm& form) {
        const QLineEdit* edits[] = {form.Find<QLineEdit>("CapSupportEdit"),
                                    form.Find<QLineEdit>("capEnableEdit")};
        ASSERT_TRUE(WaitIdle(form.LocalRequest));
        EXPECT_FALSE(edits[0]->isEnabled());
        EXPECT_EQ(edits[1]->text(), " Bridge");
        CheckNames(
            {local + ".5.0", local + ".6.0"},
            [&] {
                Click(form.Find<QPushButton>("GetButton"));
                ASSERT_TRUE(WaitIdle(form.LocalRequest));
            },
            [&](std::size_t i) { return edits[i]->text().toStdString(); }, &Case::local);
    });
    const std::string linkAggregation = "1.0.8802.1.1.2.1.5.4623.1.2.3.1.1";
    WithForm<TLLDPDot3LinkAggForm>("LinkAggregationTable1Click", [&](TLLDPDot3LinkAggForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(WaitIdle(form.LinkAggRequest));
        EXPECT_EQ(list->ItemText(2, 1), " aggCapable");
        std::vector<std::string> ports;
        for (std::size_t port = 1; port <= std::size(kCases); ++port) {
            ports.push_back(linkAggregation + "." + std::to_string(port));
        }
        CheckNames(
            ports,
            [&] {
                Click(form.Find<QPushButton>("GetButton"));
                ASSERT_TRUE(WaitIdle(form.LinkAggRequest));
            },
            [&](std::size_t i) { return list->ItemText(static_cast<int>(i), 1).toStdString(); },
            &Case::linkAggregation);
    });
    ASSERT_EQ(
        switch_.Control(
            {"--set", remote + ".11.0.1.1", "octets", "28",   "--set", remote + ".12.0.1.1", "octets", "28",
             "--set", remote + ".11.0.5.2", "octets", "2400", "--set", remote + ".12.0.5.2", "octets", "0400",
             "--set", local + ".5.0",       "octets", "28",   "--set", local + ".6.0",       "octets", "20"}),
        0);
    std::vector<std::string> restore;
    for (std::size_t port = 1; port <= std::size(kCases); ++port) {
        restore.insert(restore.end(), {"--set", linkAggregation + "." + std::to_string(port), "octets",
                                       port <= 2 ? "C0" : "80"});
    }
    ASSERT_EQ(switch_.Control(restore), 0);
}

TEST_F(LldpDataDialogs, ALongSystemNameHasAHintOfLinesOf79Characters) {
    WithForm<TLLDPLocSysDataForm>("SystemData1Click", [&](TLLDPLocSysDataForm& form) {
        ASSERT_TRUE(WaitIdle(form.LocalRequest));
        auto* name = form.Find<QLineEdit>("sysNameText");
        ASSERT_EQ(name->text().size(), 200);
        const QStringList lines = name->toolTip().split('\n');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0].size(), 79);
        EXPECT_EQ(lines[1].size(), 79);
        EXPECT_EQ(lines[2].size(), 42);
        EXPECT_EQ(lines.join(QString()), name->text());
    });
}

TEST_F(LldpDataDialogs, RemoteRefreshWhileTheTableIsRead) {
    switch_.Control({"--delay", "100"});
    WithForm<TLLDPRemoteForm>("RemoteTable1Click", [&](TLLDPRemoteForm& form) {
        ASSERT_FALSE(form.RemoteRequest->DataComplete());
        form.GetButtonClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete."});
        // Stopped: Refresh does nothing until the stopped walk has ended, then reads again.
        Click(form.Find<QPushButton>("Stop"));
        form.GetButtonClick();
        EXPECT_TRUE(TakePromptTexts().empty());
        ASSERT_TRUE(WaitIdle(form.RemoteRequest));
        switch_.Control({"--delay", "0"});
        form.GetButtonClick();
        ASSERT_TRUE(WaitIdle(form.RemoteRequest));
        EXPECT_EQ(form.Find<ReportListView>("ListView1")->ItemCount(), 2);
    });
}

} // namespace
