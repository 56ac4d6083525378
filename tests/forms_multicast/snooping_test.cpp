// The IGMP and MLD snooping dialogs (static groups, router ports, groups learnt from data traffic, the
// forwarding and group tables), opened as their menu commands open them, for both families where a pair
// exists: what they show, what they refuse and what the switch receives.

#include "forms/multicast/snoopingreadforms.h"
#include "forms/multicast/snoopingrouterportsform.h"
#include "forms/multicast/snoopingstaticgroupform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "tests/forms_multicast/multicasttest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kSnooping = "1.3.6.1.4.1.77413.12.73";

// A family's static group dialog and the instance of one of its groups.
struct StaticGroupCase {
    const char* family;
    const char* handler;
    std::string entry;
    const char* list;
    // The group typed (as the edit takes it) and its instance text after the VLAN.
    const char* address;
    std::string instance;
    // An address the family's check refuses and the two messages it answers with.
    const char* badAddress;
    std::vector<std::string> badAddressMessages;
};

const StaticGroupCase kStaticGroups[] = {
    {"IGMP",
     "StaticGroupTable1Click",
     kSnooping + ".3.1.2.1",
     "LV_IGMPStaticGroupEntry",
     "239.1.1.1",
     "239.1.1.1",
     "239.1.1",
     {"Please input a valid IP", "IP Address in not valid."}},
    {"MLD",
     "StaticGroupTable2Click",
     kSnooping + ".3.2.2.1",
     "LV_MLDStaticGroupEntry",
     "FF0E0000000000000000000000000303",
     "255.14.0.0.0.0.0.0.0.0.0.0.0.0.3.3",
     "FF0E00000000000000000000000003",
     {"Invalid Ipv6 Address value", "IPv6 Address in not valid."}},
};

std::string Column(const std::string& entry, int column, const std::string& instance) {
    return entry + "." + std::to_string(column) + "." + instance;
}

struct StaticGroupControls {
    explicit StaticGroupControls(TSnoopingStaticGroupForm& form, const char* list)
        : list(form.Find<ReportListView>(list)), vid(form.Find<QLineEdit>("VlanIDEdit")),
          address(form.Find<QLineEdit>("RepalceIPEdit")),
          members(form.Find<TStackingPortUitForm>("MemberSelector")), set(form.Find<QPushButton>("btnSet")),
          add(form.Find<QPushButton>("btnAdd")), remove(form.Find<QPushButton>("btnDelete")) {}
    ReportListView* list;
    QLineEdit* vid;
    QLineEdit* address;
    TStackingPortUitForm* members;
    QPushButton* set;
    QPushButton* add;
    QPushButton* remove;
};

using SnoopingDialogs = MulticastDialogTest;

// Add writes the member ports and the row status createAndGo at the VLAN and group typed, then reads the
// table again. The MLD dialog writes createAndGo as well, even after a row selected by keyboard has shown
// its status.
TEST_F(SnoopingDialogs, StaticGroupAddCreatesTheGroupWithItsMemberPorts) {
    for (const StaticGroupCase& c : kStaticGroups) {
        SCOPED_TRACE(c.family);
        MarkSets();
        const std::string instance = "10." + c.instance;
        WithForm<TSnoopingStaticGroupForm>(c.handler, [&](TSnoopingStaticGroupForm& form) {
            StaticGroupControls g(form, c.list);
            ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
            g.list->SelectRow(0); // by keyboard: the hidden status box shows the row's status
            g.list->SelectRow(-1);
            EXPECT_TRUE(g.add->isEnabled());
            Type(g.vid, "10");
            Type(g.address, c.address);
            TickPorts(g.members, {1, 3});
            Click(g.add);
            ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(c.entry, 2, instance) + "=A000000000000000",
                                                Column(c.entry, 100, instance) + "=4"}}));
            EXPECT_EQ(g.list->ItemCount(), 4) << "read again";
        });
        RawSet({{Column(c.entry, 100, instance), VkSyntax::integer, "6"}});
    }
}

TEST_F(SnoopingDialogs, StaticGroupAddRefusesAMalformedAddress) {
    for (const StaticGroupCase& c : kStaticGroups) {
        SCOPED_TRACE(c.family);
        WithForm<TSnoopingStaticGroupForm>(c.handler, [&](TSnoopingStaticGroupForm& form) {
            StaticGroupControls g(form, c.list);
            ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
            Click(g.add);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Multicast VLAN ID need to input."});
            Type(g.vid, "10");
            Type(g.address, c.badAddress);
            Click(g.add);
            EXPECT_EQ(TakePromptTexts(), c.badAddressMessages);
            EXPECT_TRUE(g.address->hasFocus());
        });
        EXPECT_TRUE(NewSets().empty());
    }
}

// Delete writes the row status destroy alone; the member ports it left out are written again by a later
// Set, which goes to the selected group whatever its index edits were made to hold.
TEST_F(SnoopingDialogs, StaticGroupDeleteWritesTheStatusAloneAndSetTheSelectedGroupsPorts) {
    const StaticGroupCase& c = kStaticGroups[0];
    const std::string doomed = "30.239.3.3.3";
    ASSERT_TRUE(RawSet({{Column(c.entry, 2, doomed), VkSyntax::octetstr, PortListHex({4})},
                        {Column(c.entry, 100, doomed), VkSyntax::integer, "4"}}));
    MarkSets();
    WithForm<TSnoopingStaticGroupForm>(c.handler, [&](TSnoopingStaticGroupForm& form) {
        StaticGroupControls g(form, c.list);
        ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
        ASSERT_TRUE(ClickRowOf(g.list, "30"));
        EXPECT_TRUE(g.remove->isEnabled());
        EXPECT_FALSE(g.add->isEnabled());
        Click(g.remove);
        ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
        EXPECT_TRUE(TakePromptTexts().empty()) << "no confirmation";
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(c.entry, 100, doomed) + "=6"}}));
        EXPECT_FALSE(ClickRowOf(g.list, "30"));
        MarkSets();

        ASSERT_TRUE(ClickRowOf(g.list, "10"));
        EXPECT_FALSE(g.vid->isEnabled()) << "the index edits are locked on a selected row";
        EXPECT_FALSE(g.address->isEnabled());
        g.vid->setText("99");
        TickPorts(g.members, {3, 5});
        Click(g.set);
        ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(c.entry, 2, "10.239.2.2.2") + "=" + PortListHex({3, 5}),
                                            Column(c.entry, 100, "10.239.2.2.2") + "=1"}}));
    });
    RawSet({{Column(c.entry, 2, "10.239.2.2.2"), VkSyntax::octetstr, PortListHex({3})}});
}

// Set writes the member ports with the row status active, so a group the switch holds out of service
// is put back into service, in both families.
TEST_F(SnoopingDialogs, StaticGroupSetPutsAGroupOutOfServiceBackIntoService) {
    const std::string instances[] = {"10.239.2.2.2", "10.255.5.0.0.0.0.0.0.0.0.0.0.0.0.2.2"};
    for (std::size_t k = 0; k < std::size(kStaticGroups); ++k) {
        const StaticGroupCase& c = kStaticGroups[k];
        const std::string& instance = instances[k];
        SCOPED_TRACE(c.family);
        ASSERT_TRUE(RawSet({{Column(c.entry, 100, instance), VkSyntax::integer, "2"}}));
        MarkSets();
        WithForm<TSnoopingStaticGroupForm>(c.handler, [&](TSnoopingStaticGroupForm& form) {
            StaticGroupControls g(form, c.list);
            ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
            ASSERT_TRUE(ClickRowOf(g.list, "10"));
            const std::vector<int> members = TickedPorts(g.members);
            Click(g.set);
            ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
            const std::vector<SimSet> sets = NewSets();
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(sets[0].status, "noError");
            EXPECT_EQ(SetsOf(sets), (Sets{{Column(c.entry, 2, instance) + "=" + PortListHex(members),
                                           Column(c.entry, 100, instance) + "=1"}}));
        });
        RawSet({{Column(c.entry, 100, instance), VkSyntax::integer, "1"}});
    }
}

// While the read that follows a write runs, nothing else is written: Add, Set and Delete answer "Get data
// not complete"; Refresh is not repeated. A close is not refused: it stops that read and closes.
TEST_F(SnoopingDialogs, StaticGroupWritesWaitForTheReadAfterTheirSet) {
    const StaticGroupCase& c = kStaticGroups[0];
    WithForm<TSnoopingStaticGroupForm>(c.handler, [&](TSnoopingStaticGroupForm& form) {
        StaticGroupControls g(form, c.list);
        ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
        ASSERT_TRUE(ClickRowOf(g.list, "10"));
        switch_.Control({"--delay", "150"});
        Click(g.set);
        EXPECT_EQ(NewSets().size(), 1u) << "answered before the read starts";
        EXPECT_FALSE(form.StaticGroupRequest->DataComplete());
        Type(g.vid, "20");
        Type(g.address, "239.9.9.9");
        Click(g.add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
        form.close();
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(TakePromptTexts().empty());
        ASSERT_TRUE(WaitIdle(form.StaticGroupRequest));
        switch_.Control({"--delay", "0"});
    });
    EXPECT_EQ(NewSets().size(), 1u);
}

// A read that fails once it was sent is shown in the status panel, and the dialog may act and close.
TEST_F(SnoopingDialogs, AFailedReadIsShownAndOpensTheGate) {
    SnmpDefaults.Timeout = 20; // one try of 200 ms
    SnmpDefaults.Retries = 0;
    switch_.Control({"--delay", "1500"});
    WithForm<TSnoopingStaticGroupForm>("StaticGroupTable1Click", [&](TSnoopingStaticGroupForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.StaticGroupRequest->DataComplete(); }));
        EXPECT_FALSE(form.StatusPanel0->text().isEmpty());
        form.close();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(TakePromptTexts().empty());
}

// Router ports: Set writes the static and forbidden ports of the selected VLAN and never the dynamic ones,
// whose boxes only show; both families.
TEST_F(SnoopingDialogs, RouterPortsSetWritesStaticAndForbiddenPortsOnly) {
    const struct {
        const char* handler;
        std::string entry;
        std::vector<int> dynamic;
    } cases[] = {{"RouterPorts2Click", kSnooping + ".3.1.4.1", {4}},
                 {"IGMPRouterPorts1Click", kSnooping + ".3.1.4.1", {4}},
                 {"RouterPorts3Click", kSnooping + ".3.2.4.1", {6}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        MarkSets();
        std::string staticBefore;
        WithForm<TSnoopingRouterPortsForm>(c.handler, [&](TSnoopingRouterPortsForm& form) {
            ASSERT_TRUE(WaitIdle(form.RouterPortRequest));
            auto* dynamic = form.Find<TStackingPortUitForm>("DynamicSelector");
            ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "10"));
            EXPECT_EQ(form.Find<QLabel>("stVlanID")->text(), "10");
            EXPECT_EQ(TickedPorts(dynamic), c.dynamic);
            EXPECT_FALSE(dynamic->PortBoxes[0]->isEnabled());
            EXPECT_TRUE(form.Find<TStackingPortUitForm>("StaticSelector")->PortBoxes[0]->isEnabled());
            TickPorts(form.Find<TStackingPortUitForm>("StaticSelector"), {2});
            TickPorts(form.Find<TStackingPortUitForm>("ForbiddenSelector"), {9});
            Click(form.Find<QPushButton>("btnSet"));
            ASSERT_TRUE(WaitIdle(form.RouterPortRequest));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{c.entry + ".5.10=" + PortListHex({2}),
                                                c.entry + ".15.10=" + PortListHex({9})}}));
        });
        RawSet(
            {{c.entry + ".5.10", VkSyntax::octetstr,
              PortListHex(c.dynamic == std::vector<int>{4} ? std::vector<int>{1, 3} : std::vector<int>{1})},
             {c.entry + ".15.10", VkSyntax::octetstr,
              PortListHex(c.dynamic == std::vector<int>{4} ? std::vector<int>{5} : std::vector<int>{7, 8})}});
    }
}

// Groups learnt from data traffic: Set writes the Clear Group chosen for the selected group and reads
// nothing; Refresh shows that the switch has cleared it. Both families.
TEST_F(SnoopingDialogs, LearnedGroupSetClearsTheSelectedGroup) {
    const struct {
        const char* handler;
        std::string entry;
        const char* vlan;
        std::string instance;
        const char* address;
    } cases[] = {
        {"DataDrivenlearningGroupTable1Click", kSnooping + ".3.1.3.1", "10", "10.239.10.10.2", "239.10.10.2"},
        {"DataDrivenlearningGroupTable2Click", kSnooping + ".3.2.3.1", "1",
         "1.255.14.0.0.0.0.0.0.0.0.0.0.0.0.16.1", "FF0E0000000000000000000000001001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        MarkSets();
        WithForm<TSnoopingLearnedGroupForm>(c.handler, [&](TSnoopingLearnedGroupForm& form) {
            ASSERT_TRUE(WaitIdle(form.LearnedGroupRequest));
            auto* list = form.Find<ReportListView>("ListView1");
            const int rows = list->ItemCount();
            auto* address = form.Find<QLineEdit>("edtIPAddress");
            for (int row = 0; row < list->ItemCount(); ++row) {
                if (list->ItemText(row, 1) == c.address) {
                    list->SelectRow(row);
                }
            }
            ASSERT_GE(list->SelectedRow(), 0);
            EXPECT_EQ(address->text(), c.address) << "the whole address shows";
            EXPECT_TRUE(address->isReadOnly());
            EXPECT_FALSE(form.Find<TStackingPortUitForm>("RouterPortSelector")->PortBoxes[0]->isEnabled());
            auto* clear = form.Find<QComboBox>("CBoxClear");
            clear->setCurrentIndex(clear->findText("clear"));
            Click(form.Find<QPushButton>("btnSet"));
            ASSERT_TRUE(WaitIdle(form.LearnedGroupRequest));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{c.entry + ".100." + c.instance + "=2"}}));
            EXPECT_EQ(list->ItemCount(), rows) << "not read again";
            Click(form.Find<QPushButton>("btnGet"));
            ASSERT_TRUE(WaitIdle(form.LearnedGroupRequest));
            EXPECT_EQ(list->ItemCount(), rows - 1);
        });
    }
}

// The forwarding and group tables only show: every address in full, every port box disabled; the group
// table's controls stay disabled until a row is selected. Both families.
TEST_F(SnoopingDialogs, ForwardingAndGroupTablesOnlyShow) {
    const struct {
        const char* handler;
        const char* source;
        const char* group;
        const char* portsBox;
        std::vector<int> ports;
    } cases[] = {{"ForwardingTable2Click", "10.1.1.5", "239.10.10.1", "MemberSelector", {1, 2}},
                 {"ForwardingTable3Click",
                  "FE800000000000000000000000000005",
                  "FF0E0000000000000000000000001001",
                  "MemberSelector",
                  {1, 4}},
                 {"GroupTable1Click", "10.1.1.5", "239.10.10.1", "IncludeSelector", {1, 2}},
                 {"GroupTable2Click",
                  "FE800000000000000000000000000005",
                  "FF0E0000000000000000000000001001",
                  "IncludeSelector",
                  {1, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        WithDialog(c.handler, [&](QDialog* dialog) {
            auto& form = *static_cast<TFeatureForm*>(dialog);
            auto* list = form.Find<ReportListView>("ListView1");
            ASSERT_TRUE(WaitUntil(
                [&] { return list->ItemCount() > 0 && form.Find<QLabel>("StaticText1")->text() != "0"; }));
            auto* ports = form.Find<TStackingPortUitForm>(c.portsBox);
            ASSERT_TRUE(WaitUntil([&] {
                for (int row = 0; row < list->ItemCount(); ++row) {
                    if (list->ItemText(row, 2) == c.group) {
                        list->SelectRow(row);
                        return true;
                    }
                }
                return false;
            }));
            EXPECT_EQ(TickedPorts(ports), c.ports);
            EXPECT_FALSE(ports->PortBoxes[0]->isEnabled());
            const bool groupTable = std::string(c.portsBox) == "IncludeSelector";
            const QString source = groupTable ? form.Find<QLabel>("stSourceIP")->text()
                                              : form.Find<QLineEdit>("edtIPAddress")->text();
            EXPECT_EQ(source, c.source);
        });
    }
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
