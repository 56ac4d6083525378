// The IGMP and MLD multicast VLAN dialogs, opened as their menu commands open them: what Add, Set and
// Delete write, what they refuse, and which controls each mode offers.

#include "forms/multicast/multicastvlanform.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_multicast/multicasttest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kIgmpEntry = "1.3.6.1.4.1.77413.12.64.3.1.1";
const std::string kMldEntry = "1.3.6.1.4.1.77413.12.64.3.4.1";

struct Family {
    const char* name;
    const char* handler;
    std::string entry;
};

const Family kFamilies[] = {{"IGMP", "IGMPMulticastVLANTable1Click", kIgmpEntry},
                            {"MLD", "MulticastVLANTable1Click", kMldEntry}};

std::string Column(const std::string& entry, int column, int vlan) {
    return entry + "." + std::to_string(column) + "." + std::to_string(vlan);
}

struct Controls {
    explicit Controls(TMulticastVlanForm& form)
        : list(form.Find<ReportListView>("LV_IGMPMulticastVlanEntry")),
          vid(form.Find<QLineEdit>("VlanIDEdit")), name(form.Find<QLineEdit>("VlanNameEdit")),
          remap(form.Find<QLineEdit>("RemapPriorityEdit")), address(form.Find<QLineEdit>("RepalceIPEdit")),
          profile(form.Find<QLineEdit>("ProfileIDListEdit")), state(form.Find<QComboBox>("CBoxState")),
          type(form.Find<QComboBox>("CBoxType")), source(form.Find<TStackingPortUitForm>("SourceSelector")),
          untaggedSource(form.Find<TStackingPortUitForm>("UntaggedSourceSelector")),
          set(form.Find<QPushButton>("btnSet")), add(form.Find<QPushButton>("btnAdd")),
          remove(form.Find<QPushButton>("btnDelete")) {}
    ReportListView* list;
    QLineEdit* vid;
    QLineEdit* name;
    QLineEdit* remap;
    QLineEdit* address;
    QLineEdit* profile;
    QComboBox* state;
    QComboBox* type;
    TStackingPortUitForm* source;
    TStackingPortUitForm* untaggedSource;
    QPushButton* set;
    QPushButton* add;
    QPushButton* remove;
};

using MulticastVlanDialogs = MulticastDialogTest;

// Add writes the name, the remap priority (-1 when none is typed) and the row status createAndGo at the
// ID typed, and nothing else. Ports ticked before Add are not dropped without a word: the user is told
// that Set writes them (IGMP, with a source and an untagged source port ticked).
TEST_F(MulticastVlanDialogs, AddCreatesTheVlanWithItsNameAndRemapPriority) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        MarkSets();
        const bool igmp = f.entry == kIgmpEntry;
        WithForm<TMulticastVlanForm>(f.handler, [&](TMulticastVlanForm& form) {
            Controls c(form);
            ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
            EXPECT_TRUE(c.add->isEnabled());
            EXPECT_FALSE(c.set->isEnabled());
            EXPECT_FALSE(c.state->isEnabled());
            EXPECT_FALSE(c.type->isEnabled());
            EXPECT_FALSE(c.profile->isEnabled());
            EXPECT_EQ(c.address->isEnabled(), !igmp) << "MLD: the address follows the type box";
            Type(c.vid, "100");
            Type(c.name, "mv1");
            if (igmp) {
                TickPorts(c.source, {1});
                TickPorts(c.untaggedSource, {2});
            }
            Click(c.add);
            ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
            const std::vector<std::string> prompts = TakePromptTexts();
            ASSERT_EQ(prompts.size(), igmp ? 1u : 0u);
            if (igmp) {
                EXPECT_NE(prompts[0].find("press Set"), std::string::npos) << prompts[0];
            }
            EXPECT_EQ(SetsOf(NewSets()),
                      (Sets{{Column(f.entry, 2, 100) + "=6D7631", Column(f.entry, 10, 100) + "=-1",
                             Column(f.entry, 13, 100) + "=4"}}));
            EXPECT_TRUE(ClickRowOf(c.list, "100")) << "read again";
        });
        RawSet({{Column(f.entry, 13, 100), VkSyntax::integer, "6"}});
    }
}

// A malformed IGMP replace address refuses Set with both messages and sends nothing, leaving no variable
// out of later writes: the next Set writes the name that was empty before, the type the user chose (also
// "unknown"), the profile ID list and the row status active.
TEST_F(MulticastVlanDialogs, SetRefusesAMalformedAddressThenWritesTheUsersChoices) {
    WithForm<TMulticastVlanForm>("IGMPMulticastVLANTable1Click", [&](TMulticastVlanForm& form) {
        Controls c(form);
        ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
        ASSERT_TRUE(ClickRowOf(c.list, "10"));
        EXPECT_FALSE(c.vid->isEnabled());
        EXPECT_TRUE(c.state->isEnabled());
        EXPECT_TRUE(c.type->isEnabled());
        EXPECT_TRUE(c.address->isEnabled());
        c.name->clear();
        c.address->setText("10.1.1");
        Click(c.set);
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Please input a valid IP", "IP Address in not valid."}));
        EXPECT_TRUE(NewSets().empty());

        Type(c.name, "mvx");
        c.address->setText("10.1.1.9");
        c.type->setCurrentIndex(c.type->findText("unknown"));
        EXPECT_FALSE(c.address->isEnabled()) << "the address follows the type";
        Click(c.set);
        ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(
            Written(NewSets()),
            (std::vector<std::string>{
                Column(kIgmpEntry, 2, 10) + "=6D7678", Column(kIgmpEntry, 3, 10) + "=" + PortListHex({1}),
                Column(kIgmpEntry, 4, 10) + "=" + PortListHex({2, 3, 4}),
                Column(kIgmpEntry, 5, 10) + "=" + PortListHex({3}),
                Column(kIgmpEntry, 6, 10) + "=" + PortListHex({}), Column(kIgmpEntry, 7, 10) + "=1",
                Column(kIgmpEntry, 8, 10) + "=0", Column(kIgmpEntry, 9, 10) + "=31302E312E312E39",
                Column(kIgmpEntry, 10, 10) + "=3", Column(kIgmpEntry, 11, 10) + "=1",
                Column(kIgmpEntry, 12, 10) + "=312C32", Column(kIgmpEntry, 13, 10) + "=1"}));
    });
    RawSet({{Column(kIgmpEntry, 2, 10), VkSyntax::octetstr, "6D763130"},
            {Column(kIgmpEntry, 8, 10), VkSyntax::integer, "1"},
            {Column(kIgmpEntry, 9, 10), VkSyntax::octetstr, "31302E39302E39302E3930"}});
}

// An emptied name is left out of Set, the profile ID list is written also when empty; Delete writes the
// row status destroy alone, without a question.
TEST_F(MulticastVlanDialogs, SetLeavesAnEmptyNameOutAndDeleteWritesTheStatusAlone) {
    ASSERT_TRUE(RawSet({{Column(kMldEntry, 2, 30), VkSyntax::octetstr, "6D6C643330"},
                        {Column(kMldEntry, 13, 30), VkSyntax::integer, "4"}}));
    MarkSets();
    WithForm<TMulticastVlanForm>("MulticastVLANTable1Click", [&](TMulticastVlanForm& form) {
        Controls c(form);
        ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
        ASSERT_TRUE(ClickRowOf(c.list, "30"));
        c.name->clear();
        c.profile->clear();
        c.address->clear();
        Click(c.set);
        ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
        const std::vector<std::string> written = Written(NewSets());
        for (const std::string& varbind : written) {
            EXPECT_EQ(varbind.rfind(Column(kMldEntry, 2, 30), 0), std::string::npos) << varbind;
        }
        EXPECT_NE(std::find(written.begin(), written.end(), Column(kMldEntry, 12, 30) + "="), written.end());
        MarkSets();

        ASSERT_TRUE(ClickRowOf(c.list, "30"));
        Click(c.remove);
        ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(kMldEntry, 13, 30) + "=6"}}));
        EXPECT_FALSE(ClickRowOf(c.list, "30"));
    });
}

// Set writes the row status active with the columns, so a multicast VLAN the switch holds out of service
// is put back into service, in both families.
TEST_F(MulticastVlanDialogs, SetPutsAVlanOutOfServiceBackIntoService) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(RawSet({{Column(f.entry, 13, 10), VkSyntax::integer, "2"}}));
        MarkSets();
        WithForm<TMulticastVlanForm>(f.handler, [&](TMulticastVlanForm& form) {
            Controls c(form);
            ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
            ASSERT_TRUE(ClickRowOf(c.list, "10"));
            Click(c.set);
            ASSERT_TRUE(WaitIdle(form.MulticastVlanRequest));
            const std::vector<SimSet> sets = NewSets();
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(sets[0].status, "noError");
            const std::vector<std::string> written = Written(sets);
            ASSERT_FALSE(written.empty());
            EXPECT_EQ(written.back(), Column(f.entry, 13, 10) + "=1");
        });
        RawSet({{Column(f.entry, 13, 10), VkSyntax::integer, "1"}});
    }
}

} // namespace
