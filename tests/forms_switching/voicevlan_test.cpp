// The voice VLAN global settings against the simulated switch: the order of the SETs for each state and
// choice, the ID rule before anything is sent, a refusal on the way, settings typed with a change of
// state, and the port lists shown read-only.

#include "forms/switching/voicevlanglobalform.h"
#include "framework/stackingportuitform.h"
#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kGroup = "1.3.6.1.4.1.77413.12.74.1";
const std::string kVlanId = kGroup + ".1.0";
const std::string kState = kGroup + ".2.0";
const std::string kPriority = kGroup + ".3.0";
const std::string kAgingTime = kGroup + ".4.0";
const std::string kLogState = kGroup + ".5.0";

class VoiceVlanDialog : public SwitchingDialogTest {
protected:
    void TearDown() override {
        // Back to the seed: VLAN 100, enabled, priority 6, aging time 720, log disabled.
        RawSet({{kVlanId, VkSyntax::integer, "100"},
                {kState, VkSyntax::integer, "1"},
                {kPriority, VkSyntax::integer, "6"},
                {kAgingTime, VkSyntax::integer, "720"},
                {kLogState, VkSyntax::integer, "2"}});
        SwitchingDialogTest::TearDown();
    }
    static void SetState(const char* state) { RawSet({{kState, VkSyntax::integer, state}}); }
    // Types the ID, chooses the state (0 enabled, 1 disabled) and presses Set.
    static void Apply(TVoiceVLANGlobalForm& form, const QString& id, int state) {
        Type(form.tepVIDEdit, id);
        form.tempGlobalComboBox->setCurrentIndex(state);
        Click(form.Find<QPushButton>("btnSet"));
    }
};

TEST_F(VoiceVlanDialog, ShowsWhatTheSwitchHolds) {
    WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.tepVIDEdit->text() == "100"; }));
        EXPECT_EQ(form.tempGlobalComboBox->currentText(), "enabled");
        EXPECT_EQ(form.Find<QLineEdit>("PriorityEdit")->text(), "6");
        EXPECT_EQ(form.Find<QLineEdit>("agTimeEdit")->text(), "720");
        EXPECT_EQ(form.Find<QComboBox>("logComboBox")->currentText(), "disabled");
        EXPECT_FALSE(form.Find<QLineEdit>("VIDEdit")->isVisibleTo(&form));
        auto* member = form.Find<TStackingPortUitForm>("MemberSelector");
        auto* dynamic = form.Find<TStackingPortUitForm>("DynamicSelector");
        EXPECT_EQ(TickedPorts(member), (std::vector<int>{1, 2, 3, 4, 9}));
        EXPECT_EQ(TickedPorts(dynamic), (std::vector<int>{3, 4}));
        EXPECT_EQ(ShownBoxes(member), 28);
        for (const TStackingPortUitForm* selector : {member, dynamic}) {
            for (const QCheckBox* box : selector->PortBoxes) {
                ASSERT_FALSE(box->isEnabled());
            }
        }
    });
    // A disabled voice VLAN has no ports to show; a stacked 28-port unit shows 26 boxes.
    SetState("2");
    SetStacking("enabled");
    WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.tempGlobalComboBox->currentText() == "disabled"; }));
        auto* member = form.Find<TStackingPortUitForm>("MemberSelector");
        EXPECT_TRUE(TickedPorts(member).empty());
        EXPECT_EQ(ShownBoxes(member), 26);
    });
}

TEST_F(VoiceVlanDialog, WritesInTheOrderTheSwitchNeeds) {
    struct Case {
        const char* name;
        const char* stateBefore;
        QString id;
        int choice;
        Sets sets;
    } cases[] = {
        // A new ID of an enabled voice VLAN goes through a disabled one.
        {"new ID, stays enabled", "1", "200", 0, {{kState + "=2"}, {kVlanId + "=200"}, {kState + "=1"}}},
        // "0" keeps the ID: no SET without a variable.
        {"disabled, ID 0, enabled", "2", "0", 0, {{kState + "=1"}}},
        {"same ID, stays enabled",
         "1",
         "100",
         0,
         {{kPriority + "=6", kAgingTime + "=720", kLogState + "=2"}}},
        {"switched off", "1", "300", 1, {{kState + "=2"}}},
        {"disabled, new ID", "2", "300", 1, {{kVlanId + "=300"}, {kState + "=2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(c.stateBefore);
        RawSet({{kVlanId, VkSyntax::integer, "100"}});
        MarkSets();
        WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
            ASSERT_TRUE(WaitUntil([&] { return form.tepVIDEdit->text() == "100"; }));
            Apply(form, c.id, c.choice);
            EXPECT_EQ(SetsOf(NewSets()), c.sets);
            EXPECT_TRUE(TakePromptTexts().empty());
        });
    }
}

TEST_F(VoiceVlanDialog, AnIdThatIsNoVlanIdIsRefusedBeforeAnySet) {
    WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.tepVIDEdit->text() == "100"; }));
        for (const char* id : {"12x", "abc", "4095", ""}) {
            Apply(form, id, 0);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{kVoiceVlanIdRule}) << id;
        }
        EXPECT_TRUE(NewSets().empty());
    });
}

TEST_F(VoiceVlanDialog, ARefusalOnTheWayStopsAndSaysTheVoiceVlanIsDisabled) {
    WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.tepVIDEdit->text() == "100"; }));
        Apply(form, "4050", 0); // the switch keeps 4001 to 4094 to itself
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 2u); // disabled, then the refused ID; never enabled again
        EXPECT_EQ(SetsOf({sets[0]}), (Sets{{kState + "=2"}}));
        EXPECT_EQ(sets[1].status, "wrongValue");
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 2u); // the refusal, then what it left behind
        EXPECT_NE(prompts[1].find("is now disabled"), std::string::npos) << prompts[1];
        // The dialog shows what the switch now holds.
        EXPECT_EQ(form.tempGlobalComboBox->currentText(), "disabled");
        EXPECT_EQ(form.tepVIDEdit->text(), "100");
    });
}

TEST_F(VoiceVlanDialog, SettingsTypedWithAChangeOfStateAreWrittenOrTheUserIsTold) {
    SetState("2");
    MarkSets();
    WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.tepVIDEdit->text() == "100"; }));
        // Enabled with a new priority: written once the voice VLAN is enabled.
        Type(form.Find<QLineEdit>("PriorityEdit"), "5");
        Apply(form, "100", 0);
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{kState + "=1"}, {kPriority + "=5", kAgingTime + "=720", kLogState + "=2"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        MarkSets();
        // Switched off with a new aging time: not written, and the user is told.
        Type(form.Find<QLineEdit>("agTimeEdit"), "300");
        Apply(form, "100", 1);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kState + "=2"}}));
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("were not written"), std::string::npos) << prompts[0];
        EXPECT_EQ(form.Find<QLineEdit>("agTimeEdit")->text(), "720");
        MarkSets();
        // A priority outside its rule stops the Set before the state is written. The edit holds it as
        // the user never left it (a text typed and then left is judged on leaving, in the active dialog).
        SetState("2");
        MarkSets();
        form.Find<QLineEdit>("PriorityEdit")->setText("9");
        Apply(form, "100", 0);
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(TakePromptTexts().size(), 1u);
    });
}

} // namespace
