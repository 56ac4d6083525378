// The port security and traffic segmentation dialogs against the simulated switch: the "No Limit" box of
// each maximum (65535 written by the global dialog, which shows a -1 read as no limit too; -1 by the VLAN
// dialogs) and what the VLAN table's Refresh empties, the VLAN ID range, the gates of the asynchronous
// tables, and the forwarding ports of a port on the model's own table.

#include "forms/security/portsecurityforms.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/statustext.h"
#include "tests/forms_security/securitytest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kGlobal = "1.3.6.1.4.1.77413.12.63.1";
const std::string kPerVlan = "1.3.6.1.4.1.77413.12.63.3.2.1.1";
const std::string kOnPort = "1.3.6.1.4.1.77413.12.63.3.3.1.1";
const std::string kSegmentation28 = "1.3.6.1.4.1.77413.11.114.1.1.2.14.1.1";

class PortSecurity : public SecurityDialogTest {};

TEST_F(PortSecurity, TheGlobalMaximumReadAsMinusOneIsNoLimitAndWrittenBackAsRead) {
    WithForm<TPortSecurityGlobalSettingsForm>(
        "GlobalSettings9Click", [&](TPortSecurityGlobalSettingsForm& form) {
            auto* maximum = form.Find<QLineEdit>("EdSystemMaxLearnAddress");
            auto* noLimit = form.Find<QCheckBox>("CBoxNolimit");
            auto* set = form.Find<QPushButton>("btnSet");
            EXPECT_TRUE(noLimit->isChecked());
            EXPECT_EQ(maximum->text(), "-1");
            EXPECT_FALSE(maximum->isEnabled());
            Click(set);
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{kGlobal + ".1.0=1", kGlobal + ".2.0=-1"}}));

            // Ticked by hand, the box stands for 65535.
            MarkSets();
            Click(noLimit);
            EXPECT_TRUE(maximum->isEnabled());
            Click(noLimit);
            EXPECT_EQ(maximum->text(), "65535");
            Click(set);
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{kGlobal + ".1.0=1", kGlobal + ".2.0=65535"}}));
            EXPECT_TRUE(noLimit->isChecked()) << "read again";

            // No trap and log state: nothing is written and the switch is read again.
            MarkSets();
            auto* state = form.Find<QComboBox>("cbxTrapLogState");
            state->setCurrentIndex(-1);
            Click(set);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"You should choose Trap Log State."});
            EXPECT_TRUE(NewSets().empty());
            EXPECT_EQ(state->currentText(), "enabled");
        });
    RawSet({{kGlobal + ".2.0", VkSyntax::integer, "-1"}});
}

// A write the switch does not answer in time (it does not take the write community, or answers writes
// late) is told in the status line as in the box, while the box is shown and after the read that follows
// it; that read, answered, adds the hint on the write community and on a slow switch.
TEST_F(PortSecurity, AnUnansweredGlobalWriteIsToldInTheStatusLineWithItsHint) {
    enum class Switch { RefusesTheWriteCommunity, SlowToAnswerWrites };
    for (Switch what : {Switch::RefusesTheWriteCommunity, Switch::SlowToAnswerWrites}) {
        SCOPED_TRACE(what == Switch::SlowToAnswerWrites ? "slow" : "community");
        WithForm<TPortSecurityGlobalSettingsForm>(
            "GlobalSettings9Click", [&](TPortSecurityGlobalSettingsForm& form) {
                FeatureRequest& global = *form.GlobalRequest;
                Click(form.Find<QCheckBox>("CBoxNolimit")); // unticked: the edit takes a number
                Type(form.Find<QLineEdit>("EdSystemMaxLearnAddress"), "304");
                const std::string before = form.StatusPanel0->text().toStdString();
                ASSERT_EQ(before.rfind("Get: Ok!", 0), 0u) << before;
                // The SET waits briefly; the read after it as long as any the switch answers.
                global.Timeout = 20;
                global.Retries = 0;
                if (what == Switch::RefusesTheWriteCommunity) {
                    global.Security.WriteCommunity = "wrong";
                } else {
                    ASSERT_EQ(switch_.Control({"--hold-sets", "1", "800"}), 0);
                }
                std::string whileBoxShown;
                TestPrompt().whileShown = [&] {
                    whileBoxShown = form.StatusPanel0->text().toStdString();
                    global.Timeout = 200;
                };
                Click(form.Find<QPushButton>("btnSet"));
                TestPrompt().whileShown = nullptr;
                ASSERT_TRUE(WaitUntil([&] { return global.Busy == 0; }));
                const std::vector<std::string> prompts = TakePromptTexts();
                ASSERT_EQ(prompts.size(), 1u);
                EXPECT_NE(prompts[0].find("timed out"), std::string::npos) << prompts[0];
                EXPECT_TRUE(prompts[0].ends_with("The switch may have applied the change all the same."))
                    << prompts[0];
                EXPECT_EQ(whileBoxShown.rfind("Set: " + prompts[0], 0), 0u) << whileBoxShown;
                const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
                const std::string status = form.StatusPanel0->text().toStdString();
                EXPECT_EQ(status.rfind("Set: " + prompts[0] + UnansweredWriteHint(device), 0), 0u) << status;
                if (what == Switch::RefusesTheWriteCommunity) {
                    EXPECT_TRUE(NewSets().empty());
                } else {
                    EXPECT_EQ(SetsOf(NewSets()), (Sets{{kGlobal + ".1.0=1", kGlobal + ".2.0=304"}}));
                }
            });
    }
    RawSet({{kGlobal + ".2.0", VkSyntax::integer, "-1"}});
}

TEST_F(PortSecurity, TheVlanMaximumWritesMinusOneForNoLimitAndRefreshUnticksIt) {
    WithForm<TPortSecurityVLANTableForm>("VLANTable6Click", [&](TPortSecurityVLANTableForm& form) {
        ASSERT_TRUE(WaitIdle(form.VlanRequest));
        auto* list = form.Find<ReportListView>("ListView1");
        auto* maximum = form.Find<QLineEdit>("MaxLearnAddressEdit");
        auto* noLimit = form.Find<QCheckBox>("CBoxNolimit");
        auto* set = form.Find<QPushButton>("SetButton");
        EXPECT_FALSE(set->isEnabled());
        ASSERT_TRUE(ClickRowOf(list, "1"));
        EXPECT_TRUE(noLimit->isChecked());
        EXPECT_FALSE(maximum->isEnabled());
        ASSERT_TRUE(ClickRowOf(list, "10"));
        EXPECT_TRUE(set->isEnabled());
        EXPECT_FALSE(noLimit->isChecked());
        EXPECT_EQ(maximum->text(), "64");
        maximum->clear();
        Click(set);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input a Max Learn Address number!"});
        Click(noLimit);
        Click(set);
        ASSERT_TRUE(WaitIdle(form.VlanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kPerVlan + ".2.10=-1", kPerVlan + ".3.10=1"}}));
        // The row is selected again once the table has been read again.
        ASSERT_GE(list->SelectedRow(), 0);
        EXPECT_EQ(list->ItemText(list->SelectedRow(), 0), "10");
        EXPECT_TRUE(noLimit->isChecked());
        // Refresh empties the VLAN shown and unticks "No Limit", which empties the maximum; the clear
        // choice stays.
        auto* clear = form.Find<QComboBox>("Clearcbx");
        const QString clearChoice = clear->currentText();
        ASSERT_FALSE(clearChoice.isEmpty());
        Click(form.Find<QPushButton>("RefreshButton"));
        ASSERT_TRUE(WaitIdle(form.VlanRequest));
        EXPECT_EQ(list->SelectedRow(), -1);
        EXPECT_TRUE(form.Find<QLabel>("VIDText")->text().isEmpty());
        EXPECT_FALSE(noLimit->isChecked());
        EXPECT_TRUE(maximum->text().isEmpty());
        EXPECT_EQ(clear->currentText(), clearChoice);
    });
    RawSet({{kPerVlan + ".2.10", VkSyntax::integer, "64"}});
}

TEST_F(PortSecurity, TheVlanTableWaitsForItsRead) {
    switch_.Control({"--delay", "300"});
    WithForm<TPortSecurityVLANTableForm>("VLANTable6Click", [&](TPortSecurityVLANTableForm& form) {
        ASSERT_EQ(form.VlanRequest->Busy, 1);
        Click(form.Find<QPushButton>("RefreshButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete!"});
        Click(form.Find<QPushButton>("StopButton"));
        ASSERT_TRUE(WaitIdle(form.VlanRequest));
        switch_.Control({"--delay", "0"});
        Click(form.Find<QPushButton>("RefreshButton"));
        ASSERT_TRUE(WaitIdle(form.VlanRequest));
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "3");
        EXPECT_TRUE(TakePromptTexts().empty());
    });
}

TEST_F(PortSecurity, VlanOnPortEntriesAreAddedForVlansOneTo4094) {
    WithForm<TPortSecurityVLANOnPortForm>("VLANOnPort1Click", [&](TPortSecurityVLANOnPortForm& form) {
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        auto* port = form.Find<QLineEdit>("PortEdit");
        auto* vid = form.Find<QLineEdit>("VIDEdit");
        auto* maximum = form.Find<QLineEdit>("MaxLearnAddressEdit");
        auto* add = form.Find<QPushButton>("AddButton");
        Type(maximum, "10");
        Click(add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input Port number!"});
        Type(port, "3");
        Type(vid, "5000");
        Type(maximum, "10"); // leaving the VLAN ID: its input rule refuses 5000
        const std::vector<std::string> refused = TakePromptTexts();
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_NE(refused[0].find("4094"), std::string::npos) << refused[0];
        EXPECT_TRUE(vid->text().isEmpty());
        Click(add);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input a VLAN ID."});
        EXPECT_TRUE(NewSets().empty());

        Type(vid, "20");
        Click(add);
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kOnPort + ".1.3.20=10", kOnPort + ".2.3.20=2"}}));
        EXPECT_TRUE(port->text().isEmpty());

        // A change writes the add control as the row shows it.
        MarkSets();
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "3"));
        EXPECT_FALSE(port->isEnabled());
        EXPECT_FALSE(vid->isEnabled());
        Click(form.Find<QCheckBox>("CBoxNolimit"));
        Click(form.Find<QPushButton>("SetButton"));
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kOnPort + ".1.3.20=-1", kOnPort + ".2.3.20=1"}}));
    });
    switch_.Control({"--unset", kOnPort + ".1.3.20"});
    switch_.Control({"--unset", kOnPort + ".2.3.20"});
}

// The port of a new entry is one of the switch's ports: -1 (never wrapped to 4294967295), 0 and a number
// past the last port are refused naming the field, with nothing sent; the port typed next is written.
TEST_F(PortSecurity, VlanOnPortRefusesAPortTheSwitchDoesNotHave) {
    const std::string refusal = "Port Number: Please enter a number between 1 and " +
                                std::to_string(GetModelPortCount(ModelName)) + "!";
    WithForm<TPortSecurityVLANOnPortForm>("VLANOnPort1Click", [&](TPortSecurityVLANOnPortForm& form) {
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        auto* port = form.Find<QLineEdit>("PortEdit");
        auto* add = form.Find<QPushButton>("AddButton");
        Type(form.Find<QLineEdit>("VIDEdit"), "100");
        Type(form.Find<QLineEdit>("MaxLearnAddressEdit"), "10");
        for (const char* typed : {"-1", "0", "99999", "53"}) {
            SCOPED_TRACE(typed);
            Type(port, typed);
            Click(add);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{refusal});
            EXPECT_TRUE(NewSets().empty());
            EXPECT_EQ(port->text(), typed);
        }
        Type(port, "2");
        Click(add);
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kOnPort + ".1.2.100=10", kOnPort + ".2.2.100=2"}}));
    });
    switch_.Control({"--unset", kOnPort + ".1.2.100"});
    switch_.Control({"--unset", kOnPort + ".2.2.100"});
}

// A maximum outside 0 to 16384 is refused naming its field (the edit sits beside its "No Limit" box);
// nothing is sent.
TEST_F(PortSecurity, VlanOnPortNamesTheMaximumItRefuses) {
    const std::string refusal = "Max Learn Address (0-16384): Please enter a number between 0 and 16384!";
    WithForm<TPortSecurityVLANOnPortForm>("VLANOnPort1Click", [&](TPortSecurityVLANOnPortForm& form) {
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        auto* maximum = form.Find<QLineEdit>("MaxLearnAddressEdit");
        Type(form.Find<QLineEdit>("PortEdit"), "2");
        Type(form.Find<QLineEdit>("VIDEdit"), "100");
        for (const char* typed : {"-1", "16385"}) {
            SCOPED_TRACE(typed);
            Type(maximum, typed);
            Click(form.Find<QPushButton>("AddButton"));
            // Leaving the edit for the button refuses the value, and the edit is empty again.
            const std::vector<std::string> said = TakePromptTexts();
            ASSERT_FALSE(said.empty());
            EXPECT_EQ(said.front(), refusal);
            EXPECT_TRUE(NewSets().empty());
        }
    });
}

TEST_F(PortSecurity, TrafficSegmentationSetsTheForwardPortsOfTheSelectedPort) {
    WithForm<TTrafficSegmentationForm>("TrafficSegmentationTable1Click", [&](TTrafficSegmentationForm& form) {
        ASSERT_TRUE(WaitIdle(form.SegmentationRequest));
        auto* list = form.Find<ReportListView>("LV_TrafficForward");
        auto* port = form.Find<QLineEdit>("Combo_Port");
        auto* ports = form.Find<TStackingPortUitForm>("PortSelector");
        auto* set = form.Find<QPushButton>("BT_Set");
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "28");
        EXPECT_FALSE(set->isEnabled());
        ASSERT_TRUE(ClickRowOf(list, "28"));
        EXPECT_EQ(port->text(), "28");
        ASSERT_TRUE(ClickRowOf(list, "3"));
        EXPECT_EQ(port->text(), "3");
        EXPECT_EQ(TickedPorts(ports).size(), 28u);
        TickPorts(ports, {1, 2});
        switch_.Control({"--delay", "50"});
        Click(set);
        // The SET has been answered; the read after it holds the gate until it ends.
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kSegmentation28 + ".2.3=C000000000000000"}}));
        EXPECT_FALSE(form.SegmentationRequest->DataComplete());
        Click(form.Find<QPushButton>("BT_Get"));
        form.BT_SetClick();
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Refresh not complete", "Refresh not complete"}));
        ASSERT_TRUE(WaitIdle(form.SegmentationRequest));
        EXPECT_EQ(NewSets().size(), 1u);
        ASSERT_GE(list->SelectedRow(), 0);
        EXPECT_EQ(port->text(), "3");
        EXPECT_EQ(TickedPorts(ports), (std::vector<int>{1, 2}));
        ClickEmptyPart(list);
        EXPECT_TRUE(port->text().isEmpty());
        EXPECT_TRUE(TickedPorts(ports).empty());
        EXPECT_FALSE(set->isEnabled());
    });
    EXPECT_TRUE(RawSet({{kSegmentation28 + ".2.3", VkSyntax::octetstr, "FFFFFFF000000000"}}));
}

TEST_F(PortSecurity, TrafficSegmentationReadsTheModelsOwnTable) {
    UseSwitch(52);
    WithForm<TTrafficSegmentationForm>("TrafficSegmentationTable1Click", [&](TTrafficSegmentationForm& form) {
        ASSERT_TRUE(WaitIdle(form.SegmentationRequest));
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "52");
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_TrafficForward"), "52"));
        EXPECT_EQ(ShownBoxes(form.Find<TStackingPortUitForm>("PortSelector")), 52);
    });
    // Another device: no table is loaded and nothing is read.
    ModelObjectId = "1.3.6.1.4.1.77413.10.114.1.9";
    WithForm<TTrafficSegmentationForm>("TrafficSegmentationTable1Click", [&](TTrafficSegmentationForm& form) {
        EXPECT_EQ(form.SegmentationRequest->VarList.Count(), 0);
        EXPECT_EQ(form.Find<ReportListView>("LV_TrafficForward")->ItemCount(), 0);
    });
}

} // namespace
