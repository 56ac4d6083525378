// The forwarding dialogs (forward-all, forward-unregistered, group forwarding) and the NLB multicast FDB,
// opened as their menu commands open them, against the simulated switch: what the grids show and what the
// switch receives.

#include "forms/multicast/forwardingforms.h"
#include "forms/multicast/nlbmulticastfdbform.h"
#include "framework/stackingportuitform.h"
#include "framework/unitportgrid.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_multicast/multicasttest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const std::string kForwardAll = "1.3.6.1.2.1.17.7.1.2.4.1";
const std::string kForwardUnregistered = "1.3.6.1.2.1.17.7.1.2.5.1";
const std::string kNlb = "1.3.6.1.4.1.77413.12.77.3.2.1";

using ForwardingDialogs = MulticastDialogTest;

// Set writes the static and forbidden ports of the selected VLAN from their grids; the list of all ports
// (read only) is never written. Both tables, by their hidden menu items.
TEST_F(ForwardingDialogs, SetWritesStaticAndForbiddenPortsOfTheSelectedVlan) {
    const struct {
        const char* handler;
        std::string entry;
        std::vector<int> staticBefore;
        std::vector<int> forbiddenBefore;
    } cases[] = {{"MulticastForwardingInformation1Click", kForwardAll, {1, 3}, {7}},
                 {"ForwardUnregisteredInformation1Click", kForwardUnregistered, {2}, {6}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        MarkSets();
        WithDialog(c.handler, [&](QDialog* dialog) {
            auto& form = *static_cast<TFeatureForm*>(dialog);
            auto* list = form.Find<ReportListView>("LV_dot1qForwardUnregisteredEntry");
            auto* set = form.Find<QPushButton>("SetBtn");
            ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() >= 4; }));
            EXPECT_FALSE(set->isEnabled());
            ASSERT_TRUE(ClickRowOf(list, "10"));
            auto* staticGrid = form.Find<UnitPortGrid>("ScrollBox2");
            auto* forbiddenGrid = form.Find<UnitPortGrid>("ScrollBox3");
            EXPECT_EQ(TickedGridPorts(staticGrid), c.staticBefore);
            EXPECT_EQ(TickedGridPorts(forbiddenGrid), c.forbiddenBefore);
            TickGridPorts(staticGrid, {1, 2, 3});
            TickGridPorts(form.Find<UnitPortGrid>("ScrollBox1"), {28});
            Click(set);
            ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() >= 4; }));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{c.entry + ".2.10=" + PortListHex({1, 2, 3}),
                                                c.entry + ".3.10=" + PortListHex(c.forbiddenBefore)}}));
        });
        RawSet({{c.entry + ".2.10", VkSyntax::octetstr, PortListHex(c.staticBefore)}});
    }
}

// One switch: unit 1 of the model on every grid, its tab captioned with the model name; a port list longer
// than the grid shows its first unit's ports and a write keeps the octets beyond.
TEST_F(ForwardingDialogs, GridsShowTheModelsPortsAndKeepTheOctetsBeyond) {
    for (int model : {28, 52}) {
        SCOPED_TRACE(model);
        UseSwitch(model);
        WithForm<TMulticastForwardingInformationForm>(
            "MulticastForwardingInformation1Click", [&](TMulticastForwardingInformationForm& form) {
                ASSERT_TRUE(WaitIdle(form.Request));
                for (const char* name : {"ScrollBox1", "ScrollBox2", "ScrollBox3"}) {
                    auto* grid = form.Find<UnitPortGrid>(name);
                    ASSERT_EQ(grid->UnitTabs()->count(), 1);
                    EXPECT_EQ(grid->UnitTabs()->tabText(0), QStringLiteral("Unit1 KMR-6400-%1").arg(model));
                    EXPECT_NE(grid->PortBox(1, model), nullptr);
                    EXPECT_EQ(grid->PortBox(1, model + 1), nullptr);
                }
                ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_dot1qForwardUnregisteredEntry"), "40"));
                EXPECT_EQ(TickedGridPorts(form.Find<UnitPortGrid>("ScrollBox2")), std::vector<int>{1});
                Click(form.Find<QPushButton>("SetBtn"));
                ASSERT_TRUE(WaitIdle(form.Request));
                EXPECT_EQ(SetsOf(NewSets()), (Sets{{kForwardAll + ".2.40=" + PortListHex({1, 130}, 64),
                                                    kForwardAll + ".3.40=" + PortListHex({131}, 64)}}));
            });
    }
}

// The group-forwarding table shows its port lists and writes nothing; rows of any length (one octet, 64)
// show without a failure.
TEST_F(ForwardingDialogs, GroupForwardingShowsItsPortLists) {
    WithForm<TTpGroupDestinationForwardedForm>(
        "TpGroupDestinationForwarded1Click", [&](TTpGroupDestinationForwardedForm& form) {
            ASSERT_TRUE(WaitIdle(form.Request));
            auto* list = form.Find<ReportListView>("LV_dot1qTpGroupEntry");
            EXPECT_GE(list->ItemCount(), 6);
            ASSERT_TRUE(ClickRowOf(list, "40"));
            EXPECT_EQ(TickedGridPorts(form.Find<UnitPortGrid>("ScrollBox1")), std::vector<int>{2});
            ASSERT_TRUE(ClickRowOf(list, "2"));
            EXPECT_EQ(TickedGridPorts(form.Find<UnitPortGrid>("ScrollBox1")), std::vector<int>{7});
            EXPECT_EQ(form.Memo1->toPlainText().indexOf("rror"), -1)
                << form.Memo1->toPlainText().toStdString();
        });
    EXPECT_TRUE(NewSets().empty());
}

// ----------------------------------------------------------------------------------------------------
// NLB multicast FDB

class NlbDialog : public MulticastDialogTest {
protected:
    static constexpr const char* kHandler = "NLBFDBSettings1Click";

    struct Controls {
        explicit Controls(TNLBMulticastFDBForm& form)
            : list(form.Find<ReportListView>("LV_NLBMulticastFDBEntry")),
              vid(form.Find<QLineEdit>("ED_UnicastVID")), mac(form.Find<QLineEdit>("UnicastAddress")),
              ports(form.Find<TStackingPortUitForm>("PortSelector")), set(form.Find<QPushButton>("SetBtn")),
              add(form.Find<QPushButton>("AddBtn")), remove(form.Find<QPushButton>("DeleteBtn")) {}
        ReportListView* list;
        QLineEdit* vid;
        QLineEdit* mac;
        TStackingPortUitForm* ports;
        QPushButton* set;
        QPushButton* add;
        QPushButton* remove;
    };

    // The instance of VLAN 20 and the MAC address 03-BF-0A-5A-5A-14.
    static std::string NewEntry(int column) {
        return kNlb + "." + std::to_string(column) + ".20.3.191.10.90.90.20";
    }
    static std::string Vlan10Entry(int column) {
        return kNlb + "." + std::to_string(column) + ".10.3.191.10.90.90.10";
    }
};

// Add creates the entry by its row status alone at the VLAN and MAC address typed; ports ticked meanwhile
// are not dropped without a word: the user is told that Set writes them once the entry exists.
TEST_F(NlbDialog, AddCreatesTheEntryAloneAndSaysThatSetWritesItsPorts) {
    WithForm<TNLBMulticastFDBForm>(kHandler, [&](TNLBMulticastFDBForm& form) {
        Controls c(form);
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_TRUE(c.add->isEnabled());
        EXPECT_FALSE(c.set->isEnabled());
        EXPECT_FALSE(c.remove->isEnabled());
        EXPECT_EQ(ShownBoxes(c.ports), 28);
        Type(c.vid, "20");
        Type(c.mac, "03BF0A5A5A14");
        TickPorts(c.ports, {1, 2});
        Click(c.add);
        ASSERT_TRUE(WaitIdle(form.Request));
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("press Set"), std::string::npos) << prompts[0];
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{NewEntry(4) + "=4"}}));
        EXPECT_TRUE(ClickRowOf(c.list, "20")) << "read again after the answer";
        EXPECT_TRUE(TickedPorts(c.ports).empty());
    });
    RawSet({{NewEntry(4), VkSyntax::integer, "6"}});
}

TEST_F(NlbDialog, AddNeedsTheVlanAndTheMacAddress) {
    WithForm<TNLBMulticastFDBForm>(kHandler, [&](TNLBMulticastFDBForm& form) {
        Controls c(form);
        ASSERT_TRUE(WaitIdle(form.Request));
        Type(c.vid, "20");
        Click(c.add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input VLAN ID and MAC Address."});
        EXPECT_EQ(form.focusWidget(), c.mac) << "the refusal points at the empty part of the key";
        EXPECT_TRUE(NewSets().empty());
    });
}

// Set writes the egress ports of the selected entry, never its row status, and reads the table again
// once the switch has answered; Delete writes the row status destroy alone.
TEST_F(NlbDialog, SetWritesTheEgressPortsAndDeleteTheStatusAlone) {
    WithForm<TNLBMulticastFDBForm>(kHandler, [&](TNLBMulticastFDBForm& form) {
        Controls c(form);
        ASSERT_TRUE(WaitIdle(form.Request));
        ASSERT_TRUE(ClickRowOf(c.list, "10"));
        EXPECT_FALSE(c.vid->isEnabled());
        EXPECT_FALSE(c.mac->isEnabled());
        EXPECT_EQ(TickedPorts(c.ports), (std::vector<int>{5, 7}));
        TickPorts(c.ports, {5, 6, 7});
        switch_.Control({"--delay", "100"});
        Click(c.set);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Vlan10Entry(3) + "=" + PortListHex({5, 6, 7})}}));
        EXPECT_FALSE(form.Request->DataComplete()) << "the read follows the answer";
        ASSERT_TRUE(WaitIdle(form.Request));
        switch_.Control({"--delay", "0"});
        MarkSets();

        ASSERT_TRUE(ClickRowOf(c.list, "10"));
        EXPECT_EQ(TickedPorts(c.ports), (std::vector<int>{5, 6, 7}));
        Click(c.remove);
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_TRUE(TakePromptTexts().empty()) << "no confirmation";
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Vlan10Entry(4) + "=6"}}));
        EXPECT_FALSE(ClickRowOf(c.list, "10"));
    });
    RawSet({{Vlan10Entry(3), VkSyntax::octetstr, PortListHex({5, 7})},
            {Vlan10Entry(4), VkSyntax::integer, "4"}});
}

} // namespace
