// The IGMP and MLD proxy dialogs, opened as their menu commands open them: the group table of the family
// its command chose, and the upstream interfaces with what Set writes.

#include "forms/multicast/mcastproxygroupform.h"
#include "forms/multicast/proxyupstreaminterfaceform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_multicast/multicasttest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kIgmpUpstream = "1.3.6.1.4.1.77413.12.80.3.1.1.1";
const std::string kMldUpstream = "1.3.6.1.4.1.77413.12.80.3.2.1.1";

using ProxyDialogs = MulticastDialogTest;

// Each group command chooses its family just before the dialog is made: IGMP, then MLD (whose controls
// stay disabled until a row is selected), then IGMP again. The dialog writes nothing.
TEST_F(ProxyDialogs, GroupTableShowsTheFamilyItsCommandChose) {
    const struct {
        const char* handler;
        const char* destination;
        bool disabledUntilSelected;
    } openings[] = {{"GroupTable3Click", "239.1.1.1", false},
                    {"GroupTable4Click", "FF0E0000000000000000000000002001", true},
                    {"GroupTable3Click", "239.1.1.1", false}};
    for (const auto& o : openings) {
        SCOPED_TRACE(o.handler);
        WithForm<TMcastProxyGroupForm>(o.handler, [&](TMcastProxyGroupForm& form) {
            ASSERT_TRUE(WaitIdle(form.ProxyGroupRequest));
            auto* list = form.Find<ReportListView>("ListView1");
            ASSERT_GT(list->ItemCount(), 0);
            auto* destination = form.Find<QLineEdit>("edtDstAddr");
            EXPECT_EQ(destination->isEnabled(), !o.disabledUntilSelected);
            EXPECT_EQ(form.Find<QComboBox>("ComboBox1")->isEnabled(), !o.disabledUntilSelected);
            ASSERT_TRUE(ClickRowOf(list, o.destination));
            EXPECT_TRUE(destination->isEnabled());
            EXPECT_EQ(destination->text(), o.destination);
            EXPECT_FALSE(TickedPorts(form.PortSelector).empty());
            list->SelectRow(-1);
            EXPECT_TRUE(destination->text().isEmpty());
            EXPECT_TRUE(TickedPorts(form.PortSelector).empty());
        });
    }
    EXPECT_TRUE(NewSets().empty());
}

// Refresh and a click beside the groups leave no port ticked, in both families.
TEST_F(ProxyDialogs, GroupTableResetsUntickEveryPort) {
    const struct {
        const char* handler;
        const char* destination;
    } families[] = {{"GroupTable3Click", "239.1.1.1"},
                    {"GroupTable4Click", "FF0E0000000000000000000000002001"}};
    for (const auto& f : families) {
        SCOPED_TRACE(f.handler);
        WithForm<TMcastProxyGroupForm>(f.handler, [&](TMcastProxyGroupForm& form) {
            auto* list = form.Find<ReportListView>("ListView1");
            ASSERT_TRUE(WaitIdle(form.ProxyGroupRequest));
            ASSERT_TRUE(ClickRowOf(list, f.destination));
            ASSERT_FALSE(TickedPortsIn(&form).empty());
            Click(form.Find<QPushButton>("GetButton"));
            ASSERT_TRUE(WaitIdle(form.ProxyGroupRequest));
            EXPECT_TRUE(TickedPortsIn(&form).empty()) << "Refresh";
            ASSERT_TRUE(ClickRowOf(list, f.destination));
            ASSERT_FALSE(TickedPortsIn(&form).empty());
            ClickEmptyPart(list);
            EXPECT_TRUE(TickedPortsIn(&form).empty()) << "click beside the groups";
            EXPECT_TRUE(form.Find<QLineEdit>("edtDstAddr")->text().isEmpty());
        });
    }
    EXPECT_TRUE(NewSets().empty());
}

// Refresh before the first walk has ended answers "Get data not complete!"; Close stops the walk and
// closes at once.
TEST_F(ProxyDialogs, GroupTableRefreshWaitsForTheWalkAndCloseStopsIt) {
    switch_.Control({"--delay", "300"});
    WithForm<TMcastProxyGroupForm>("GroupTable3Click", [&](TMcastProxyGroupForm& form) {
        ASSERT_FALSE(form.ProxyGroupRequest->DataComplete());
        Click(form.Find<QPushButton>("GetButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete!"});
        Click(form.Find<QPushButton>("CloseButton"));
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(TakePromptTexts().empty());
    });
}

// Set writes the VLAN ID, the static router ports, the interval and the source address of the selected
// interface, never its dynamic router ports, and both families read the table again once the switch has
// answered.
TEST_F(ProxyDialogs, UpstreamSetWritesTheInterfaceAndReadsItAgain) {
    const struct {
        const char* handler;
        std::string entry;
        const char* source;
        std::string sourceWritten;
        std::vector<int> staticBefore;
    } cases[] = {{"UpstreamInterfaceTable1Click", kIgmpUpstream, "10.1.1.2", "10.1.1.2", {1}},
                 {"UpstreamInterfaceTable2Click",
                  kMldUpstream,
                  "FE800000000000000000000000000002",
                  "FE800000000000000000000000000002",
                  {1, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        MarkSets();
        WithForm<TProxyUpstreamInterfaceForm>(c.handler, [&](TProxyUpstreamInterfaceForm& form) {
            ASSERT_TRUE(WaitIdle(form.UpstreamRequest));
            auto* list = form.Find<ReportListView>("ListView1");
            auto* vid = form.Find<QLineEdit>("VIDEdit");
            auto* source = form.Find<QLineEdit>("edtIPAddress");
            EXPECT_FALSE(form.Find<QPushButton>("btnSet")->isEnabled());
            // The MLD dialog's edits take input only while an interface is selected.
            EXPECT_EQ(vid->isEnabled(), c.entry == kIgmpUpstream);
            ASSERT_TRUE(ClickRowOf(list, "1"));
            EXPECT_TRUE(vid->isEnabled());
            EXPECT_EQ(vid->text(), "10");
            EXPECT_FALSE(form.Find<QLineEdit>("IndexEdit")->isEnabled());
            auto* dynamic = form.Find<TStackingPortUitForm>("DynamicSelector");
            EXPECT_FALSE(dynamic->PortBoxes[0]->isEnabled());
            vid->setText("20");
            form.Find<QLineEdit>("IntervalTime")->setText("5");
            source->setText(c.source);
            TickPorts(form.Find<TStackingPortUitForm>("StaticSelector"), {1, 3});
            Click(form.Find<QPushButton>("btnSet"));
            ASSERT_TRUE(WaitIdle(form.UpstreamRequest));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{c.entry + ".2.1=20", c.entry + ".4.1=" + PortListHex({1, 3}),
                                                c.entry + ".5.1=5", c.entry + ".6.1=" + c.sourceWritten}}));
            ASSERT_TRUE(ClickRowOf(list, "1"));
            EXPECT_EQ(vid->text(), "20") << "read again";
        });
        RawSet({{c.entry + ".2.1", VkSyntax::integer, "10"},
                {c.entry + ".4.1", VkSyntax::octetstr, PortListHex(c.staticBefore)},
                {c.entry + ".5.1", VkSyntax::integer, "10"}});
    }
}

// An interval beyond 25 is refused by the edit's rule before anything is sent.
TEST_F(ProxyDialogs, UpstreamIntervalBeyondItsRangeIsRefused) {
    WithForm<TProxyUpstreamInterfaceForm>(
        "UpstreamInterfaceTable1Click", [&](TProxyUpstreamInterfaceForm& form) {
            ASSERT_TRUE(WaitIdle(form.UpstreamRequest));
            ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "1"));
            form.Find<QLineEdit>("IntervalTime")->setText("26");
            Click(form.Find<QPushButton>("btnSet"));
            const std::vector<std::string> prompts = TakePromptTexts();
            ASSERT_EQ(prompts.size(), 1u);
            EXPECT_NE(prompts[0].find("25"), std::string::npos) << prompts[0];
        });
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
