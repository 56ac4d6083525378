// The port trunk dialog against the simulated switch: the checks of an Add and a Set with their messages
// (nothing sent), the create and the enabling that follows it only after the switch took the create, the
// delete, the master port of another group on Set, and the trunk table of the 52-port model.

#include "forms/ports/porttrunkform.h"
#include "framework/unitportgrid.h"
#include "platform/reportlistview.h"
#include "tests/common/steptelling.h"
#include "tests/forms_ports/portstest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr const char* kTrunkHandler = "PortTrunk2Click";

std::string TrunkEntry(int model) {
    return std::string("1.3.6.1.4.1.77413.11.114.1.") + (model == 52 ? "3" : "1") + ".2.9.3.1";
}

struct Trunk {
    explicit Trunk(TPortTrunkForm& form)
        : list(form.Find<ReportListView>("LV_PortTrunk")), index(form.Find<QLineEdit>("ED_Index")),
          port(form.Find<QLineEdit>("PortEdit")), unit(form.Find<QLineEdit>("UnitEdit")),
          type(form.Find<QComboBox>("Combo_Type")), status(form.Find<QComboBox>("ComboBox1")),
          members(form.Find<UnitPortGrid>("MemberPorts")), add(form.Find<QPushButton>("BT_Add")),
          set(form.Find<QPushButton>("SetBtn")), remove(form.Find<QPushButton>("BT_Delete")) {}

    // A new group's editor: index, master port, type (by caption), status item and member ports of unit 1.
    void Fill(const QString& group, const QString& master, const QString& trunkType, int statusItem,
              const std::vector<int>& ports) {
        Type(index, group);
        Type(port, master);
        type->setCurrentIndex(type->findText(trunkType));
        status->setCurrentIndex(statusItem);
        TickGridPorts(members, 1, ports);
    }

    ReportListView* list;
    QLineEdit* index;
    QLineEdit* port;
    QLineEdit* unit;
    QComboBox* type;
    QComboBox* status;
    UnitPortGrid* members;
    QPushButton* add;
    QPushButton* set;
    QPushButton* remove;
};

class TrunkDialog : public PortDialogTest {
protected:
    void RemoveGroup(int group) {
        RawSet({{At(TrunkEntry(28), 7, std::to_string(group)), VkSyntax::integer, "6"}});
    }
};

TEST_F(TrunkDialog, AnAddThatFailsItsChecksSendsNothing) {
    struct Case {
        const char* what;
        const char* group;
        const char* master;
        const char* type;
        std::vector<int> ports;
        const char* message;
        std::vector<int> tickedAfter;
    };
    const std::vector<Case> cases = {
        {"members 1 to 9",
         "5",
         "3",
         "static",
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "The trunk member can't over eight!",
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"one member", "5", "11", "static", {11}, "You must choose at least two members!", {11}},
        {"master not ticked", "5", "5", "static", {11, 12}, "Master port must be checked.", {11, 12}},
        {"master 29 on 28 ports", "5", "29", "static", {11, 12}, "set valid master port", {11, 12}},
        {"master 0", "5", "0", "static", {11, 12}, "set valid master port", {11, 12}},
        {"no master", "5", "", "static", {11, 12}, "The Port Edit should not be empty", {11, 12}},
        {"no index", "", "11", "static", {11, 12}, "The index should not be empty.", {11, 12}},
        {"an existing index", "2", "11", "static", {11, 12}, "The Index must be different!", {11, 12}},
        {"no trunk type", "5", "11", "", {11, 12}, "Please choose trunk type.", {11, 12}},
        {"the master of group 2", "5", "5", "lacp", {5, 6}, "The master port must be different!", {5, 6}},
    };
    WithForm<TPortTrunkForm>(kTrunkHandler, [&](TPortTrunkForm& form) {
        Trunk t(form);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        ASSERT_EQ(t.list->ItemCount(), 2);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            t.Fill(c.group, c.master, c.type, 1, c.ports);
            Click(t.add);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(GridTicked(t.members, 1), c.tickedAfter);
        }
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(TrunkDialog, AddCreatesTheGroupThenEnablesItWhenAsked) {
    const std::string entry = TrunkEntry(28);
    WithForm<TPortTrunkForm>(kTrunkHandler, [&](TPortTrunkForm& form) {
        Trunk t(form);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        t.Fill("6", "11", "lacp", 0, {11, 12});
        Click(t.add);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{At(entry, 3, "6") + "=11", At(entry, 4, "6") + "=0030000000000000",
                         At(entry, 6, "6") + "=3", At(entry, 7, "6") + "=4"},
                        {At(entry, 3, "6") + "=11", At(entry, 4, "6") + "=0030000000000000",
                         At(entry, 6, "6") + "=3", At(entry, 7, "6") + "=1"}}));
        EXPECT_EQ(t.list->ItemCount(), 3);
        MarkSets();

        t.Fill("7", "13", "static", 1, {13, 14});
        Click(t.add);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        ASSERT_EQ(NewSets().size(), 1u) << "disable: the group is created as it is, disabled";
        EXPECT_EQ(SetsOf(NewSets())[0].back(), At(entry, 7, "7") + "=4");
        ASSERT_TRUE(ClickRowOf(t.list, "7"));
        EXPECT_EQ(t.status->currentText(), "disable");
    });
    RemoveGroup(6);
    RemoveGroup(7);
}

// The switch refuses the create (another manager made group 9 since the list was read): the enabling
// SET is never sent.
TEST_F(TrunkDialog, NothingIsEnabledAfterARefusedCreate) {
    const std::string entry = TrunkEntry(28);
    WithForm<TPortTrunkForm>(kTrunkHandler, [&](TPortTrunkForm& form) {
        Trunk t(form);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        ASSERT_TRUE(RawSet({{At(entry, 3, "9"), VkSyntax::integer, "20"},
                            {At(entry, 4, "9"), VkSyntax::octetstr, "0000300000000000"},
                            {At(entry, 7, "9"), VkSyntax::integer, "4"}}));
        MarkSets();
        t.Fill("9", "11", "static", 0, {11, 12});
        Click(t.add);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "inconsistentValue");
        EXPECT_EQ(TakePromptTexts().size(), 1u); // the refusal
        EXPECT_EQ(t.list->ItemCount(), 3) << "read again: group 9 is shown";
    });
    RemoveGroup(9);
}

// An Add that enables the group sends two SETs: the create, then the enabling. The enabling refused, or
// its answer lost, is told as the second step, the create named as taken; the list is read again.
TEST_F(TrunkDialog, AnEnablingThatFailsAfterTheCreateIsToldAsTheSecondStep) {
    const std::string entry = TrunkEntry(28);
    const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
    const std::vector<std::string> create{At(entry, 3, "6") + "=11", At(entry, 4, "6") + "=0030000000000000",
                                          At(entry, 6, "6") + "=3", At(entry, 7, "6") + "=4"};
    const std::vector<std::string> enable{At(entry, 3, "6") + "=11", At(entry, 4, "6") + "=0030000000000000",
                                          At(entry, 6, "6") + "=3", At(entry, 7, "6") + "=1"};
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "answer lost" : "refused");
        MarkSets();
        WithForm<TPortTrunkForm>(kTrunkHandler, [&](TPortTrunkForm& form) {
            Trunk t(form);
            ASSERT_TRUE(WaitIdle(form.TrunkRequest));
            // Refused at the state it enables, as the switch would refuse an enabling.
            lost ? LoseAnswerToSet(switch_, {form.TrunkRequest}, 2)
                 : RefuseSet(switch_, {form.TrunkRequest}, 2, At(entry, 7, "6"));
            t.Fill("6", "11", "lacp", 0, {11, 12});
            Click(t.add);
            // A copy sent again may reach the switch's log after the answer to the first.
            const Sets sent = lost ? Sets{create, enable, enable} : Sets{create, enable};
            ASSERT_TRUE(WaitUntil(
                [&] { return form.TrunkRequest->Busy == 0 && NewSets().size() >= sent.size(); }, 8000));
            EXPECT_EQ(SetsOf(NewSets()), sent);
            const std::string box =
                StoppedAtStepText(device, lost, "Master Port, Member Ports, Trunk Type, Trunk State",
                                  "Trunk State enabled", "Trunk State (enabled)");
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{box});
            ExpectStoppedAtStepStatus(form.StatusPanel0->text().toStdString(), box, lost);
            EXPECT_TRUE(ClickRowOf(t.list, "6")) << "read again";
        });
        RemoveGroup(6);
    }
}

TEST_F(TrunkDialog, DeleteWritesTheStateDestroyAloneAndSetChecksTheMasterPort) {
    const std::string entry = TrunkEntry(28);
    ASSERT_TRUE(RawSet({{At(entry, 3, "8"), VkSyntax::integer, "20"},
                        {At(entry, 4, "8"), VkSyntax::octetstr, "0000300000000000"},
                        {At(entry, 6, "8"), VkSyntax::integer, "2"},
                        {At(entry, 7, "8"), VkSyntax::integer, "4"}}));
    MarkSets();
    WithForm<TPortTrunkForm>(kTrunkHandler, [&](TPortTrunkForm& form) {
        Trunk t(form);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        ASSERT_TRUE(ClickRowOf(t.list, "8"));
        EXPECT_EQ(t.port->text(), "20");
        EXPECT_EQ(t.unit->text(), "1");
        EXPECT_FALSE(t.index->isEnabled());
        // Group 8 moved to group 1's master port: refused as an Add would be.
        Type(t.port, "1");
        TickGridPorts(t.members, 1, {1, 19, 20});
        Click(t.set);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"The master port must be different!"});
        EXPECT_TRUE(NewSets().empty());

        // Its own master port again, and enabled.
        Type(t.port, "20");
        t.status->setCurrentIndex(0);
        Click(t.set);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{At(entry, 3, "8") + "=20", At(entry, 4, "8") + "=8000300000000000",
                         At(entry, 6, "8") + "=2", At(entry, 7, "8") + "=1"}}));
        EXPECT_TRUE(t.index->isEnabled()) << "back to Add mode after a write";
        MarkSets();

        ASSERT_TRUE(ClickRowOf(t.list, "8"));
        Click(t.remove);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{At(entry, 7, "8") + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty()) << "no confirmation";
        EXPECT_EQ(t.list->ItemCount(), 2);
    });
}

TEST_F(TrunkDialog, The52PortModelReadsAndWritesItsOwnTable) {
    UseSwitch(52);
    const std::string entry = TrunkEntry(52);
    WithForm<TPortTrunkForm>(kTrunkHandler, [&](TPortTrunkForm& form) {
        Trunk t(form);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        ASSERT_EQ(t.list->ItemCount(), 2);
        EXPECT_EQ(t.members->PortBox(1, 52) != nullptr, true);
        t.Fill("6", "52", "static", 1, {51, 52});
        Click(t.add);
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        ASSERT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(SetsOf(NewSets())[0].front(), At(entry, 3, "6") + "=52");
    });
    RawSet({{At(entry, 7, "6"), VkSyntax::integer, "6"}});
}

} // namespace
