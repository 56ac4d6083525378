// The 802.1p dialogs against the simulated switch: the GARP timers of a port written and read again,
// with their input rule, a refusal and a read stopped by a click; the bridge's basic configuration; the
// port capabilities shown by name.

#include "forms/switching/garpform.h"
#include "forms/switching/pbridgeconfigform.h"
#include "forms/switching/portcapabilities8021dform.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kGarpEntry = "1.3.6.1.2.1.17.6.1.3.1.1";

class GarpDialog : public SwitchingDialogTest {
protected:
    static bool WaitComplete(TGARPForm& form) {
        return WaitUntil([&] { return form.GarpRequest->DataComplete(); });
    }
    // Puts a port's timers back as the seed has them.
    static void RestorePort(int port) {
        const std::string p = std::to_string(port);
        RawSet({{Instance(kGarpEntry, 1, p), VkSyntax::integer, "200"},
                {Instance(kGarpEntry, 2, p), VkSyntax::integer, "600"},
                {Instance(kGarpEntry, 3, p), VkSyntax::integer, "10000"}});
    }
};

TEST_F(GarpDialog, SetWritesTheThreeTimersOfThePortAndReadsTheTableOnce) {
    WithForm<TGARPForm>("GVRP1Click", [&](TGARPForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1dPortGarpEntry");
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(list->ItemCount(), 28);
        ASSERT_TRUE(ClickRowOf(list, "3"));
        EXPECT_EQ(form.Find<QLineEdit>("GarpLeaveTime")->text(), "600");
        Type(form.Find<QLineEdit>("GarpJoinTime"), "100");
        Type(form.Find<QLineEdit>("GarpLeaveTime"), "300");
        Type(form.Find<QLineEdit>("GarpLeaveAllTime"), "1000");
        Click(form.Find<QPushButton>("SetBtn"));
        EXPECT_FALSE(form.GarpRequest->DataComplete()); // the read after the write holds the dialog
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{Instance(kGarpEntry, 1, "3") + "=100", Instance(kGarpEntry, 2, "3") + "=300",
                         Instance(kGarpEntry, 3, "3") + "=1000"}}));
        // The port is selected again with what the switch now holds.
        ASSERT_EQ(list->SelectedRow(), 2);
        EXPECT_EQ(list->ItemText(2, 2), "300");
        EXPECT_EQ(form.Find<QLineEdit>("GarpLeaveAllTime")->text(), "1000");
    });
    RestorePort(3);
}

TEST_F(GarpDialog, TimersOutsideTheirRuleAreRefusedBeforeAnySet) {
    WithForm<TGARPForm>("GVRP1Click", [&](TGARPForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_dot1dPortGarpEntry"), "2"));
        Type(form.Find<QLineEdit>("GarpLeaveTime"), "50");
        form.SetBtnClick(); // the text never left its edit
        EXPECT_TRUE(NewSets().empty());
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("100"), std::string::npos) << prompts[0];
    });
}

TEST_F(GarpDialog, ARefusedSetIsShownAndTheTableReadAgain) {
    WithForm<TGARPForm>("GVRP1Click", [&](TGARPForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1dPortGarpEntry");
        ASSERT_TRUE(WaitComplete(form));
        ASSERT_TRUE(ClickRowOf(list, "4"));
        // The switch refuses the write to port 4; port 5's join time, changed meanwhile, shows once the
        // table has been read again.
        ASSERT_EQ(switch_.Control({"--set", Instance(kGarpEntry, 1, "5"), "integer", "250"}), 0);
        ASSERT_EQ(switch_.Control({"--refuse-sets", "1", "noCreation"}), 0);
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitComplete(form));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "noCreation");
        EXPECT_EQ(TakePromptTexts().size(), 1u);
        ASSERT_EQ(list->ItemText(4, 0), "5");
        EXPECT_EQ(list->ItemText(4, 1), "250");
    });
    RestorePort(5);
}

TEST_F(GarpDialog, AClickOnTheListStopsARead) {
    switch_.Control({"--delay", "150"});
    WithForm<TGARPForm>("GVRP1Click", [&](TGARPForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1dPortGarpEntry");
        ASSERT_TRUE(WaitUntil([&] { return list->ItemCount() >= 2; }));
        ASSERT_FALSE(form.GarpRequest->DataComplete());
        ASSERT_TRUE(ClickRowOf(list, "1"));
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_LT(list->ItemCount(), 28);
        EXPECT_TRUE(form.Find<QLineEdit>("GarpJoinTime")->isEnabled());
        EXPECT_EQ(form.Find<QLineEdit>("GarpJoinTime")->text(), "200");
    });
}

TEST_F(GarpDialog, AFailedReadIsShown) {
    SnmpDefaults.Timeout = 20; // one try of 200 ms
    SnmpDefaults.Retries = 0;
    switch_.Control({"--delay", "1500"});
    WithForm<TGARPForm>("GVRP1Click", [&](TGARPForm& form) {
        ASSERT_TRUE(WaitComplete(form));
        EXPECT_FALSE(form.StatusPanel0->text().isEmpty());
        EXPECT_EQ(form.StatusPanel0->text().indexOf("Ok"), -1) << form.StatusPanel0->text().toStdString();
    });
}

TEST_F(SwitchingDialogTest, BridgeConfigurationShowsCapabilitiesAndTrafficClasses) {
    WithForm<TPBridgeConfigForm>("BasicConfigure2Click", [&](TPBridgeConfigForm& form) {
        ASSERT_TRUE(WaitUntil([&] {
            return form.CapabilitiesRequest->DataComplete() && form.TrafficClassesRequest->DataComplete();
        }));
        EXPECT_EQ(form.Find<QLabel>("Edit_DeviceCapabilities")->text(), "D8");
        auto* classes = form.Find<QComboBox>("TrafficClassesState");
        EXPECT_EQ(classes->currentText(), "true");
        EXPECT_FALSE(classes->isEnabled());
    });
}

class PortCapabilitiesDialog : public SwitchingDialogTest {};

TEST_F(PortCapabilitiesDialog, EachPortShowsTheNamesOfItsCapabilityBits) {
    WithForm<TPortCapabilities8021dForm>("PortCapbility1Click", [&](TPortCapabilities8021dForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1dPortCapabilitiesEntry");
        ASSERT_TRUE(WaitUntil([&] { return form.CapabilitiesRequest->DataComplete(); }));
        ASSERT_EQ(list->ItemCount(), 28);
        EXPECT_EQ(form.Find<QLabel>("ST_Count")->text(), "28");
        const std::vector<std::pair<int, QString>> cells = {
            {0, "Dot1qTagging,ConfigurableAcceptableFrameTypes,IngressFiltering"}, // E0
            {1, "ConfigurableAcceptableFrameTypes"},                               // 40
            {2, ""},                                                               // 00
            {3, ""},                                                               // 10, an unnamed bit
            {4, "Dot1qTagging,IngressFiltering"},                                  // A000, two octets
        };
        for (const auto& [row, text] : cells) {
            EXPECT_EQ(list->ItemText(row, 1), text) << "port " << row + 1;
        }
    });
}

TEST_F(PortCapabilitiesDialog, RefreshDuringAReadAnswersGetDataNotComplete) {
    WithForm<TPortCapabilities8021dForm>("PortCapbility1Click", [&](TPortCapabilities8021dForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.CapabilitiesRequest->DataComplete(); }));
        switch_.Control({"--delay", "200"});
        auto* refresh = form.Find<QPushButton>("RefreshBtn");
        Click(refresh);
        Click(refresh);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Get data not complete"});
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(WaitUntil([&] { return form.CapabilitiesRequest->DataComplete(); }));
    });
}

} // namespace
