// The 802.1Q bridge dialogs, opened as their menu commands open them, against the simulated switch: the
// basic configuration (GVRP status) and the per-port VLAN settings.

#include "forms/l2/vlangeneralinfoform.h"
#include "forms/l2/vlanportinfomationform.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

const std::string kPortEntry = "1.3.6.1.2.1.17.7.1.4.5.1";
constexpr const char* kGvrpStatus = "1.3.6.1.2.1.17.7.1.1.5.0";

using Sets = std::vector<std::vector<std::string>>;

std::string PortColumn(int column, int port) {
    return kPortEntry + "." + std::to_string(column) + "." + std::to_string(port);
}

using VlanBridgeDialogs = L2DialogTest;

TEST_F(VlanBridgeDialogs, BasicConfigurationShowsTheBridgeAndWritesGvrpAlone) {
    WithForm<TVLanGeneralInfoForm>("BasicConfigureClick", [&](TVLanGeneralInfoForm& form) {
        auto* gvrp = form.Find<QComboBox>("GvrpStatus");
        ASSERT_TRUE(WaitIdle(form.BasicRequest));
        EXPECT_EQ(form.Find<QLabel>("VlanVersionNumber")->text(), "1");
        EXPECT_EQ(form.Find<QLabel>("MaxVlanId")->text(), "4094");
        EXPECT_EQ(form.Find<QLabel>("MaxSupportedVlans")->text(), "4094");
        EXPECT_EQ(gvrp->currentText(), "disabled");
        gvrp->setCurrentIndex(gvrp->findText("enabled"));
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.BasicRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{std::string(kGvrpStatus) + "=1"}}));
        EXPECT_TRUE(form.StatusPanel0->text().startsWith("Set: ")) << form.StatusPanel0->text().toStdString();
    });
    RawSet({{kGvrpStatus, VkSyntax::integer, "2"}});
}

// On a switch slow to answer the first read: GVRP picked and Set pressed before that read has answered.
// The SET carries the pick; the read, which was sent before the write, leaves the pick on the screen;
// the next Set, nothing picked again, writes the same.
TEST_F(VlanBridgeDialogs, SetDuringTheFirstReadShowsWhatWasWritten) {
    // The switch answers 900 ms late: a time-out of 10 s keeps the SET to one copy on a busy machine.
    SnmpDefaults.Timeout = 1000;
    ASSERT_EQ(switch_.Control({"--delay", "900"}), 0);
    WithForm<TVLanGeneralInfoForm>("BasicConfigureClick", [&](TVLanGeneralInfoForm& form) {
        auto* gvrp = form.Find<QComboBox>("GvrpStatus");
        ASSERT_EQ(form.BasicRequest->Busy, 1);
        // Picked as a user picks, by the keyboard.
        const int enabled = gvrp->findText("enabled");
        ASSERT_GE(enabled, 0);
        gvrp->setFocus();
        for (int k = 0; k < 4 && gvrp->currentIndex() != enabled; ++k) {
            QTest::keyClick(gvrp, gvrp->currentIndex() < enabled ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(gvrp->currentIndex(), enabled);
        MarkSets();
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.BasicRequest));
        switch_.Control({"--delay", "0"});
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{std::string(kGvrpStatus) + "=1"}}));
        EXPECT_EQ(gvrp->currentText(), "enabled");
        EXPECT_EQ(form.Find<QLabel>("MaxVlanId")->text(), "4094") << "the read filled the other fields";
        EXPECT_EQ(form.StatusPanel0->text().indexOf("Invalid Pdu"), -1)
            << form.StatusPanel0->text().toStdString();

        MarkSets();
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.BasicRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{std::string(kGvrpStatus) + "=1"}}));
        EXPECT_EQ(gvrp->currentText(), "enabled");
    });
    switch_.Control({"--delay", "0"});
    RawSet({{kGvrpStatus, VkSyntax::integer, "2"}});
}

TEST_F(VlanBridgeDialogs, PortSetWritesTheFourColumnsOfTheSelectedPort) {
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1qPortVlanEntry");
        auto* pvid = form.Find<QLineEdit>("PortVLanID");
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        EXPECT_EQ(form.Find<QLabel>("ST_Count")->text(), "28");
        // The editor waits for a port.
        EXPECT_FALSE(pvid->isEnabled());
        ASSERT_TRUE(ClickRowOf(list, "5"));
        EXPECT_TRUE(pvid->isEnabled());
        Type(pvid, "20");
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{PortColumn(1, 5) + "=20", PortColumn(2, 5) + "=1",
                                            PortColumn(3, 5) + "=2", PortColumn(4, 5) + "=2"}}));
        // The port stays selected across the read that followed.
        ASSERT_TRUE(WaitUntil([&] { return list->SelectedRow() >= 0; }));
        EXPECT_EQ(list->ItemText(list->SelectedRow(), 0), "5");
        EXPECT_EQ(pvid->text(), "20");
    });
    RawSet({{PortColumn(1, 5), VkSyntax::guage, "1"}});
}

// An emptied PVID is never written as 0, nor one that names no VLAN: the Set is refused before any SET
// with the field named, and the editor keeps what the user typed.
TEST_F(VlanBridgeDialogs, PortSetRefusesAnEmptiedOrOutOfRangePvidWithTheFieldNamed) {
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"", "Port VLAN ID: Empty value is not allowed!"},
                 {"0", "Port VLAN ID: Please enter a number between 1 and 4094!"},
                 {"4095", "Port VLAN ID: Please enter a number between 1 and 4094!"}};
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        auto* pvid = form.Find<QLineEdit>("PortVLanID");
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_dot1qPortVlanEntry"), "5"));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            Type(pvid, c.typed);
            Click(form.Find<QPushButton>("SetBtn"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(pvid->text(), c.typed);
        }
    });
    EXPECT_TRUE(NewSets().empty());
}

// A frame type the option list does not name (a newer firmware's) shows as its number and is left out of
// the Set, which writes the port's other columns; once the user picks a type, that type is written.
TEST_F(VlanBridgeDialogs, PortSetLeavesOutAValueTheOptionListDoesNotName) {
    ASSERT_EQ(switch_.Control({"--set", PortColumn(2, 6), "integer", "7"}), 0);
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1qPortVlanEntry");
        auto* frames = form.Find<QComboBox>("AcceptableFrameTypes");
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        ASSERT_TRUE(ClickRowOf(list, "6"));
        EXPECT_EQ(frames->currentIndex(), -1);
        EXPECT_EQ(frames->placeholderText(), "(7)");
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()),
                  (Sets{{PortColumn(1, 6) + "=1", PortColumn(3, 6) + "=2", PortColumn(4, 6) + "=2"}}));
        ASSERT_TRUE(WaitUntil([&] { return list->SelectedRow() >= 0; }));
        EXPECT_EQ(frames->placeholderText(), "(7)"); // the switch still holds it

        MarkSets();
        frames->setCurrentIndex(0);
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{PortColumn(1, 6) + "=1", PortColumn(2, 6) + "=1",
                                            PortColumn(3, 6) + "=2", PortColumn(4, 6) + "=2"}}));
    });
    RawSet({{PortColumn(2, 6), VkSyntax::integer, "1"}});
}

TEST_F(VlanBridgeDialogs, PortSetWithoutAPortSendsNothing) {
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        auto* pvid = form.Find<QLineEdit>("PortVLanID");
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        pvid->setText("7");
        Click(form.Find<QPushButton>("SetBtn"));
        EXPECT_TRUE(pvid->text().isEmpty());
        EXPECT_TRUE(NewSets().empty());
        EXPECT_TRUE(TakePromptTexts().empty());
    });
}

TEST_F(VlanBridgeDialogs, PortDialogRefusesWhileBusyAndClosesUnderAWalk) {
    switch_.Control({"--delay", "500"});
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        ASSERT_EQ(form.PortVlanRequest->Busy, 1);
        Click(form.Find<QPushButton>("RefreshBtn"));
        Click(form.Find<QPushButton>("SetBtn"));
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Refresh Not Complete", "Refresh Not Complete"}));
        form.close(); // no gate: the walk stops and the dialog closes
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
