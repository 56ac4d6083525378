// The 802.1Q bridge dialogs, opened as their menu commands open them, against the simulated switch: the
// basic configuration (GVRP status) and the per-port VLAN settings.

#include "forms/l2/vlangeneralinfoform.h"
#include "forms/l2/vlanportinfomationform.h"
#include "framework/featurerequest.h"
#include "platform/reportlistview.h"
#include "tests/common/scriptedprompt.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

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
        ASSERT_TRUE(WaitIdle(form.BasicRequest));
        EXPECT_EQ(form.VlanVersionNumber->text(), "1");
        EXPECT_EQ(form.MaxVlanId->text(), "4094");
        EXPECT_EQ(form.MaxSupportedVlans->text(), "4094");
        EXPECT_EQ(form.GvrpStatus->currentText(), "disabled");
        form.GvrpStatus->setCurrentIndex(form.GvrpStatus->findText("enabled"));
        Press(form.SetBtn);
        ASSERT_TRUE(WaitIdle(form.BasicRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{std::string(kGvrpStatus) + "=1"}}));
        EXPECT_TRUE(form.StatusPanel0->text().startsWith("Set: ")) << form.StatusPanel0->text().toStdString();
    });
    RawSet({{kGvrpStatus, VkSyntax::integer, "2"}});
}

TEST_F(VlanBridgeDialogs, PortSetWritesTheFourColumnsOfTheSelectedPort) {
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        EXPECT_EQ(form.ST_Count->text(), "28");
        // The editor waits for a port.
        EXPECT_FALSE(form.PortVLanID->isEnabled());
        ASSERT_TRUE(ClickRowOf(form.LV_dot1qPortVlanEntry, "5"));
        EXPECT_TRUE(form.PortVLanID->isEnabled());
        TypeText(form.PortVLanID, "20");
        Press(form.SetBtn);
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{PortColumn(1, 5) + "=20", PortColumn(2, 5) + "=1",
                                            PortColumn(3, 5) + "=2", PortColumn(4, 5) + "=2"}}));
        // The port stays selected across the read that followed.
        ASSERT_TRUE(WaitUntil([&] { return form.LV_dot1qPortVlanEntry->SelectedRow() >= 0; }));
        EXPECT_EQ(form.LV_dot1qPortVlanEntry->ItemText(form.LV_dot1qPortVlanEntry->SelectedRow(), 0), "5");
        EXPECT_EQ(form.PortVLanID->text(), "20");
    });
    RawSet({{PortColumn(1, 5), VkSyntax::guage, "1"}});
}

TEST_F(VlanBridgeDialogs, PortSetWithoutAPortSendsNothing) {
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        ASSERT_TRUE(WaitIdle(form.PortVlanRequest));
        form.PortVLanID->setText("7");
        form.SetBtnClick();
        EXPECT_TRUE(form.PortVLanID->text().isEmpty());
        EXPECT_TRUE(NewSets().empty());
        EXPECT_TRUE(TakePromptTexts().empty());
    });
}

TEST_F(VlanBridgeDialogs, PortDialogRefusesWhileBusyAndClosesUnderAWalk) {
    switch_.Control({"--delay", "500"});
    WithForm<TVLanPortInfomationForm>("PortsInfo1Click", [&](TVLanPortInfomationForm& form) {
        ASSERT_EQ(form.PortVlanRequest->Busy, 1);
        Press(form.RefreshBtn);
        form.SetBtnClick();
        EXPECT_EQ(TakePromptTexts(),
                  (std::vector<std::string>{"Refresh Not Complete", "Refresh Not Complete"}));
        form.close(); // no gate: the walk stops and the dialog closes
        EXPECT_FALSE(form.isVisible());
    });
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
