// The 802.1Q static VLAN table dialog, opened as its menu command opens it, against the simulated switch:
// adding, changing and deleting VLANs and what the switch receives, port lists of other lengths, the
// data-complete gate with its close paths, read failures and the port counts of the models.

#include "forms/l2/vlanstaticform.h"
#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "tests/common/scriptedprompt.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const std::string kEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
constexpr const char* kHandler = "StaticForm1Click";
constexpr const char* kEightZeros = "0000000000000000";

std::string Column(int column, int vlan) {
    return kEntry + "." + std::to_string(column) + "." + std::to_string(vlan);
}

std::string Hex(const std::string& text) {
    return OctetsToHex(text);
}

using Sets = std::vector<std::vector<std::string>>;

class VlanStaticDialog : public L2DialogTest {
protected:
    static bool WaitComplete(TVlanStaticForm& form) {
        return WaitUntil([&] { return form.GetComplete.Complete() && form.StaticTableRequest->Busy == 0; });
    }

    // Removes a VLAN the test created.
    static void Remove(int vlan) { RawSet({{Column(5, vlan), VkSyntax::integer, "6"}}); }
};

TEST_F(VlanStaticDialog, AddCreatesTheRowThenWritesItsForbiddenPorts) {
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_TRUE(form.AddBtn->isEnabled());
        EXPECT_FALSE(form.SetBtn->isEnabled());
        EXPECT_FALSE(form.DeleteBtn->isEnabled());
        TypeText(form.ED_VLANID, "100");
        TickPorts(form.EgressSelector, {1, 2, 3, 4});
        Press(form.AddBtn);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(2, 100) + "=F000000000000000",
                                            Column(4, 100) + "=" + kEightZeros, Column(5, 100) + "=4"},
                                           {Column(3, 100) + "=" + kEightZeros}}));
        EXPECT_TRUE(ClickRowOf(form.LV_dot1qVlanStaticEntry, "100"));
        EXPECT_EQ(TickedPorts(form.EgressSelector), (std::vector<int>{1, 2, 3, 4}));
    });
    Remove(100);
}

TEST_F(VlanStaticDialog, TheReadAfterAWriteStartsOnceTheSwitchHasAnswered) {
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.LV_dot1qVlanStaticEntry, "20"));
        switch_.Control({"--delay", "300"});
        Press(form.SetBtn);
        // The SET has been answered; the table's read is under way and holds the gate until it ends.
        EXPECT_EQ(NewSets().size(), 1u);
        EXPECT_EQ(form.StaticTableRequest->Busy, 1);
        EXPECT_FALSE(form.GetComplete.Complete());
        form.AddBtnClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(NewSets().size(), 1u);
        EXPECT_GE(form.LV_dot1qVlanStaticEntry->ItemCount(), 4);
    });
}

TEST_F(VlanStaticDialog, ARefusedCreateSendsNothingMore) {
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        TypeText(form.ED_VLANID, "10"); // exists already: the switch refuses createAndGo
        TickPorts(form.ForbiddenSelector, {9});
        Press(form.AddBtn);
        ASSERT_TRUE(WaitComplete(form));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_NE(sets[0].status, "noError");
        EXPECT_EQ(TakePromptTexts().size(), 1u);                 // the refusal
        EXPECT_GT(form.LV_dot1qVlanStaticEntry->ItemCount(), 0); // read again all the same
    });
}

TEST_F(VlanStaticDialog, InputRulesApplyBeforeAnySet) {
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        TypeText(form.ED_VLANID, "5000");
        form.AddBtnClick(); // the text never left its edit
        EXPECT_TRUE(NewSets().empty());
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("4094"), std::string::npos) << prompts[0];
        EXPECT_TRUE(form.GetComplete.Complete());

        form.ED_VLANID->clear();
        form.AddBtnClick();
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input VLAN ID."});
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(VlanStaticDialog, SetWritesTheSelectedRowAndNeverItsRowStatus) {
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.LV_dot1qVlanStaticEntry, "10"));
        EXPECT_FALSE(form.ED_VLANID->isEnabled());
        // A selection by keyboard locks the ID as well, and the write goes to the selected row whatever
        // the edit holds.
        form.LV_dot1qVlanStaticEntry->setFocus();
        QTest::keyClick(form.LV_dot1qVlanStaticEntry, Qt::Key_Down);
        ASSERT_EQ(form.ED_VLANID->text(), "20");
        EXPECT_FALSE(form.ED_VLANID->isEnabled());
        EXPECT_TRUE(form.SetBtn->isEnabled());
        EXPECT_FALSE(form.AddBtn->isEnabled());
        form.ED_VLANID->setText("10");
        EXPECT_EQ(TickedPorts(form.ForbiddenSelector), (std::vector<int>{9, 10}));
        TypeText(form.ED_VLANName, "renamed");
        form.Status->setCurrentIndex(5); // Destroy, shown but never written by a change
        Press(form.SetBtn);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Column(1, 20) + "=" + Hex("renamed"), Column(2, 20) + "=0F00000000000000",
                         Column(3, 20) + "=00C0000000000000", Column(4, 20) + "=0C00000000000000"}}));
        EXPECT_FALSE(form.SetBtn->isEnabled());
        EXPECT_TRUE(form.ED_VLANID->text().isEmpty());
    });
    RawSet({{Column(1, 20), VkSyntax::octetstr, Hex("vlan20")}});
}

TEST_F(VlanStaticDialog, DeleteWritesRowStatusDestroyAlone) {
    ASSERT_TRUE(RawSet({{Column(5, 77), VkSyntax::integer, "4"}}));
    setMark_ = switch_.SetCount();
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.LV_dot1qVlanStaticEntry, "77"));
        Press(form.DeleteBtn);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Column(5, 77) + "=6"}}));
        EXPECT_TRUE(TakePromptTexts().empty()); // no confirmation
        EXPECT_FALSE(ClickRowOf(form.LV_dot1qVlanStaticEntry, "77"));
        EXPECT_TRUE(form.AddBtn->isEnabled());
        EXPECT_TRUE(form.ED_VLANID->isEnabled());
    });
}

TEST_F(VlanStaticDialog, AShortPortListIsShownAndWrittenBackInFull) {
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.LV_dot1qVlanStaticEntry, "30")); // four octets: F0000001
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(TickedPorts(form.EgressSelector), (std::vector<int>{1, 2, 3, 4, 32}));
        EXPECT_EQ(TickedPorts(form.UntaggedSelector), (std::vector<int>{1}));
        Press(form.SetBtn);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Column(1, 30) + "=" + Hex("short"), Column(2, 30) + "=F000000100000000",
                         Column(3, 30) + "=" + kEightZeros, Column(4, 30) + "=8000000000000000"}}));
    });
    RawSet({{Column(2, 30), VkSyntax::octetstr, "F0000001"},
            {Column(3, 30), VkSyntax::octetstr, "00000000"},
            {Column(4, 30), VkSyntax::octetstr, "80000000"}});
}

TEST_F(VlanStaticDialog, NothingActsAndNothingClosesUntilTheReadEnds) {
    switch_.Control({"--delay", "700"});
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_FALSE(form.GetComplete.Complete());
        form.AddBtnClick();
        form.SetBtnClick(); // no row selected: nothing at all
        form.DeleteBtnClick();
        form.close();
        EXPECT_TRUE(form.isVisible());
        form.RefreshBtnClick(); // ignored silently
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
        Press(form.btnStop);
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_NE(form.StatusPanel0->text().indexOf("Stop, SNMP Request is not active."), -1);
        form.close();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(VlanStaticDialog, ClosesCleanlyWhileItsFirstWalkRuns) {
    switch_.Control({"--delay", "400"});
    // Deleted without a close, as when the program ends under it: the walk's replies find no dialog.
    auto* form = new TVlanStaticForm(nullptr);
    form->show();
    QTest::qWait(50);
    ASSERT_EQ(form->StaticTableRequest->Busy, 1);
    delete form;
    QTest::qWait(900);
    EXPECT_TRUE(TakePromptTexts().empty());
}

TEST_F(VlanStaticDialog, AFailedFirstReadIsShownAndLetsTheDialogClose) {
    SnmpDefaults.Timeout = 20; // 200 ms, one retry
    switch_.Control({"--delay", "1500"});
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_FALSE(form.StatusPanel0->text().isEmpty());
        EXPECT_EQ(form.StatusPanel0->text().indexOf("Stop"), -1);
        form.close();
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(TakePromptTexts().empty());
}

TEST_F(VlanStaticDialog, PortTabsShowTheModelsPorts) {
    struct Case {
        std::string model;
        const char* stacking;
        int boxes;
    } cases[] = {{std::string(kModel28Name), "disabled", 28},
                 {std::string(kModel28Name), "enabled", 26},
                 {std::string(kModel52Name), "disabled", 52},
                 {"", "disabled", 0}};
    for (const Case& c : cases) {
        ModelName = c.model;
        SetStacking(c.stacking);
        WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
            for (const TStackingPortUitForm* selector :
                 {form.EgressSelector, form.ForbiddenSelector, form.UntaggedSelector}) {
                EXPECT_EQ(ShownBoxes(selector), c.boxes) << c.model << " " << c.stacking;
                EXPECT_EQ(selector->PortBoxes.size(), 64u);
            }
            ASSERT_TRUE(WaitComplete(form));
        });
    }
}

TEST_F(VlanStaticDialog, TheFiftyTwoPortSwitchShowsItsDefaultVlan) {
    const SimSwitch big = SimSwitch::Get(52);
    ASSERT_TRUE(big.Available());
    SnmpDefaults.Device.Port = big.Port();
    ModelName = std::string(kModel52Name);
    WithForm<TVlanStaticForm>(kHandler, [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.LV_dot1qVlanStaticEntry, "1"));
        std::vector<int> all;
        for (int port = 1; port <= 52; ++port) {
            all.push_back(port);
        }
        EXPECT_EQ(TickedPorts(form.EgressSelector), all);
        EXPECT_EQ(ShownBoxes(form.EgressSelector), 52);
    });
}

} // namespace
