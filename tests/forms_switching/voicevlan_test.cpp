// The voice VLAN global settings against the simulated switch: the order of the SETs for each state and
// choice, the ID rule before anything is sent, a write that stops on the way (refused, or its answer lost)
// told step by step with what the voice VLAN then is, settings typed with a change of state, and the port
// lists shown read-only.

#include "forms/switching/voicevlanglobalform.h"
#include "framework/stackingportuitform.h"
#include "platform/inputwhilereading.h"
#include "tests/common/statustext.h"
#include "tests/common/steptelling.h"
#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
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
    std::string Device() const { return "127.0.0.1:" + std::to_string(switch_.Port()); }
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
        for (const char* id : {"12x", "abc", "4095", "5000", ""}) {
            Apply(form, id, 0);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{kVoiceVlanIdRule}) << id;
            // Nothing was sent, so nothing is read again: what was typed stays, to be mended.
            EXPECT_EQ(form.tepVIDEdit->text(), id);
        }
        EXPECT_TRUE(NewSets().empty());
    });
}

// The switch refuses the ID on the way (it keeps 4001 to 4094 to itself): the voice VLAN is left
// disabled. The refusal names each step, a warning says what the voice VLAN now is, and the ID typed and
// the state chosen, which the switch does not hold, stay on the screen with the switch's values named.
TEST_F(VoiceVlanDialog, ARefusalOnTheWayStopsAndSaysTheVoiceVlanIsDisabled) {
    WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.tepVIDEdit->text() == "100"; }));
        Apply(form, "4050", 0);
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 2u); // disabled, then the refused ID; never enabled again
        EXPECT_EQ(SetsOf({sets[0]}), (Sets{{kState + "=2"}}));
        EXPECT_EQ(sets[1].status, "wrongValue");
        const std::string device = Device();
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 2u); // the refusal, then what it left behind
        // The field named is the refused step's (the ID variable, by its own label), not the state the
        // first step wrote.
        EXPECT_EQ(prompts[0].rfind("(SNMP) Cannot create/set variable, Wrong Value! (the switch at " +
                                       device + ") The switch refused VLAN ID (4050). Taken by",
                                   0),
                  0u)
            << prompts[0];
        EXPECT_TRUE(
            prompts[0].ends_with(" Taken by the switch at " + device +
                                 ": Global State disabled. Not taken: Voice VLAN ID 4050. The rest of "
                                 "the write was not sent to the switch at " +
                                 device + ": Global State enabled."))
            << prompts[0];
        EXPECT_EQ(prompts[1],
                  "The Voice VLAN of 127.0.0.1 is now disabled, with VLAN ID 100: the write was not "
                  "completed. Check the Voice VLAN ID and the Global State, and set them again. Kept "
                  "as typed while the switch at " +
                      device +
                      " was read: Voice VLAN ID (the switch holds 100), Global State (the switch "
                      "holds disabled). Refresh shows the switch's values.");
        const std::string status = form.StatusPanel0->text().toStdString();
        EXPECT_EQ(status.rfind("Set: " + prompts[0], 0), 0u) << status;
        EXPECT_TRUE(status.ends_with(" " + prompts[1])) << status;
        EXPECT_EQ(form.tempGlobalComboBox->currentText(), "enabled");
        EXPECT_EQ(form.tepVIDEdit->text(), "4050");
        EXPECT_EQ(form.Find<QLineEdit>("VIDEdit")->text(), "100"); // what the switch holds
    });
}

// A write that stops on the way, its SET refused or its answer lost (applied, answered after the program
// gave up): the box names every step as taken, in doubt or not sent, the status line says the same, and
// once read again, says what the voice VLAN now is; what the switch does not hold of what was typed stays
// on the screen, the switch's value named. The answer lost to the third SET of a change of ID: the switch
// took all three, the settings were never sent.
TEST_F(VoiceVlanDialog, AWriteThatStopsTellsEachStepAndKeepsWhatTheSwitchDoesNotHold) {
    const std::string device = Device();
    const std::string lost = "(SNMPClass) SNMP request timed out! (the switch at " + device +
                             ") The switch may have applied the change all the same.";
    const std::string refused =
        "(SNMP) Cannot create/set variable, Wrong Value! (the switch at " + device + ")";
    const std::string taken = " Taken by the switch at " + device + ": ";
    const std::string rest = " The rest of the write was not sent to the switch at " + device + ": ";
    const std::string kept = " Kept as typed while the switch at " + device + " was read: ";
    struct Case {
        const char* name;
        const char* stateBefore;
        QString id;
        int choice;
        const char* agingTime;
        // The SET (counted from 1) whose answer is lost, or that the switch refuses (negative).
        int failing;
        Sets sets;
        std::string box;
        // What the status line adds once the dialog has read the switch again.
        std::string afterRead;
        QString idShown;
        QString stateShown;
        QString agingShown;
    } cases[] = {
        {"third answer lost",
         "1",
         "200",
         0,
         "555",
         3,
         {{kState + "=2"}, {kVlanId + "=200"}, {kState + "=1"}, {kState + "=1"}},
         lost + taken + "Global State disabled, Voice VLAN ID 200. In doubt: Global State enabled." + rest +
             "Priority, Aging Time, Log State.",
         "The Voice VLAN of 127.0.0.1 is now enabled, with VLAN ID 200." + kept +
             "Aging Time (the switch holds 720). Refresh shows the switch's values.",
         "200",
         "enabled",
         "555"},
        {"first refused",
         "1",
         "200",
         0,
         "555",
         -1,
         {{kState + "=2"}},
         refused + " The switch refused Global State (disabled). Not taken: Global State disabled." + rest +
             "Voice VLAN ID 200, Global State enabled, Priority, Aging Time, Log State.",
         "The Voice VLAN of 127.0.0.1 is now enabled, with VLAN ID 100." + kept +
             "Voice VLAN ID (the switch holds 100), Aging Time (the switch holds 720). Refresh shows the "
             "switch's values.",
         "200",
         "enabled",
         "555"},
        {"the settings' answer lost",
         "2",
         "200",
         0,
         "555",
         3,
         {{kVlanId + "=200"},
          {kState + "=1"},
          {kPriority + "=6", kAgingTime + "=555", kLogState + "=2"},
          {kPriority + "=6", kAgingTime + "=555", kLogState + "=2"}},
         lost + taken + "Voice VLAN ID 200, Global State enabled. In doubt: Priority, Aging Time, Log State.",
         "The Voice VLAN of 127.0.0.1 is now enabled, with VLAN ID 200.",
         "200",
         "enabled",
         "555"},
        // Enabled with the same ID and a new aging time: the state, then the settings.
        {"second refused",
         "2",
         "100",
         0,
         "555",
         -2,
         {{kState + "=1"}, {kPriority + "=6", kAgingTime + "=555", kLogState + "=2"}},
         refused + " The switch refused Priority (6)." + taken +
             "Global State enabled. Not taken: Priority, Aging Time, Log State.",
         "The Voice VLAN of 127.0.0.1 is now enabled, with VLAN ID 100." + kept +
             "Aging Time (the switch holds 720). Refresh shows the switch's values.",
         "100",
         "enabled",
         "555"},
        {"second answer lost",
         "2",
         "100",
         0,
         "555",
         2,
         {{kState + "=1"},
          {kPriority + "=6", kAgingTime + "=555", kLogState + "=2"},
          {kPriority + "=6", kAgingTime + "=555", kLogState + "=2"}},
         lost + taken + "Global State enabled. In doubt: Priority, Aging Time, Log State.",
         "The Voice VLAN of 127.0.0.1 is now enabled, with VLAN ID 100.",
         "100",
         "enabled",
         "555"},
        // A write of one SET tells its doubt alone; the read after it tells what the switch holds.
        {"a disable whose answer is lost",
         "1",
         "100",
         1,
         "",
         1,
         {{kState + "=2"}, {kState + "=2"}},
         lost,
         "The Voice VLAN of 127.0.0.1 is now disabled, with VLAN ID 100.",
         "100",
         "disabled",
         "720"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(c.stateBefore);
        MarkSets();
        WithForm<TVoiceVLANGlobalForm>("GlobalSettings3Click", [&](TVoiceVLANGlobalForm& form) {
            ASSERT_TRUE(WaitUntil([&] { return form.tepVIDEdit->text() == "100"; }));
            LoseAnswerToSet(switch_, {form.VlanStateRequest, form.SettingsRequest}, c.failing);
            if (c.failing < 0) {
                RefuseSet(switch_, {form.VlanStateRequest, form.SettingsRequest}, -c.failing);
            }
            if (*c.agingTime != '\0') {
                Type(form.Find<QLineEdit>("agTimeEdit"), c.agingTime);
            }
            std::vector<std::string> whileShown;
            TestPrompt().whileShown = [&] { whileShown.push_back(form.StatusPanel0->text().toStdString()); };
            Apply(form, c.id, c.choice);
            TestPrompt().whileShown = nullptr;
            EXPECT_EQ(SetsOf(NewSets()), c.sets);
            EXPECT_EQ(TakePromptTexts(),
                      std::vector<std::string>{c.box}); // no warning: the state is as chosen
            ASSERT_EQ(whileShown.size(), 1u);
            EXPECT_EQ(whileShown[0].rfind("Set: " + c.box + " Receive at ", 0), 0u) << whileShown[0];
            const std::string status = form.StatusPanel0->text().toStdString();
            EXPECT_EQ(status.rfind("Set: " + c.box + " Receive at ", 0), 0u) << status;
            EXPECT_TRUE(status.ends_with(" " + c.afterRead)) << status;
            EXPECT_EQ(form.tepVIDEdit->text(), c.idShown);
            EXPECT_EQ(form.tempGlobalComboBox->currentText(), c.stateShown);
            EXPECT_EQ(form.Find<QLineEdit>("agTimeEdit")->text(), c.agingShown);
        });
        RawSet({{kVlanId, VkSyntax::integer, "100"}, {kAgingTime, VkSyntax::integer, "720"}});
    }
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
        // The reads after the write end with its line, not with their own "Ok!".
        EXPECT_EQ(WithoutTimes(form.StatusPanel0->text()), "Set: Ok!");
        MarkSets();
        // Switched off with a new aging time: not written, and the user is told, in the status line too
        // while the box is shown and after it; the aging time typed stays, the switch's value named.
        Type(form.Find<QLineEdit>("agTimeEdit"), "300");
        std::string whileShown;
        TestPrompt().whileShown = [&] { whileShown = WithoutTimes(form.StatusPanel0->text()); };
        Apply(form, "100", 1);
        TestPrompt().whileShown = nullptr;
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kState + "=2"}}));
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("were not written"), std::string::npos) << prompts[0];
        const std::string told =
            "Set: Ok! " + prompts[0] + " Kept as typed while the switch at " + Device() +
            " was read: Aging Time (the switch holds 720). Refresh shows the switch's values.";
        EXPECT_EQ(whileShown, told);
        EXPECT_EQ(WithoutTimes(form.StatusPanel0->text()), told);
        EXPECT_EQ(form.Find<QLineEdit>("agTimeEdit")->text(), "300");
        // Switched off alone, nothing typed: the status line still ends with the write's line.
        SetState("1");
        MarkSets();
        Click(form.Find<QPushButton>("btnGet"));
        ASSERT_EQ(form.Find<QLineEdit>("agTimeEdit")->text(), "720");
        Apply(form, "100", 1);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kState + "=2"}}));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(WithoutTimes(form.StatusPanel0->text()), "Set: Ok!");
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

// The switch answering every request in 900 ms: the first showing reads the state, then (the voice VLAN
// being enabled) its port lists, then the settings, one after the other, about 2.7 s. An aging time typed
// and Set clicked once the state is shown (the settings still empty), and again while the settings are
// read, are never written: left out once every value is shown, and said.
TEST_F(VoiceVlanDialog, InputMadeBeforeTheLastFirstReadShowedItsValuesIsNeverWritten) {
    // A click handed on at once first: the program relates the window system's stamps to its clock.
    session_->Window()->show();
    Click(session_->Window());
    for (const int at : {1200, 2100}) {
        SCOPED_TRACE(at);
        TVoiceVLANGlobalForm form(session_->Window());
        auto* aging = form.Find<QLineEdit>("agTimeEdit");
        MarkSets();
        switch_.Control({"--delay", "900"});
        {
            const ClickLater click(aging, at);
            const KeysLater selectAll(aging, QStringLiteral("a"), at + 30, Qt::ControlModifier);
            const KeysLater type(aging, QStringLiteral("555"), at + 60);
            const ClickLater set(form.Find<QPushButton>("btnSet"), at + 120);
            form.show();
            ASSERT_TRUE(WaitUntil([&] { return aging->text() == "720" && form.FirstReadsEnded(); }));
        }
        switch_.Control({"--delay", "0"});
        // The queued input is handed on now: left out and said, or (wrongly) taken and written.
        WaitUntil(
            [&] {
                return form.StatusLine.Text().contains(QStringLiteral("Not taken")) || !NewSets().empty();
            },
            3000);
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(aging->text(), QStringLiteral("720"));
        EXPECT_EQ(form.StatusLine.Text().toStdString(), InputNotTakenLine(switch_.Port()));
        EXPECT_EQ(InputWhileReading::FirstShowingOf(&form).Reads, 3);
        form.close();
    }
}

} // namespace
