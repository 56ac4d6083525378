// The traffic segmentation dialog on a stacked switch: a port of the second unit shows its number within
// the unit, and a write changes the first unit's ports of its forwarding list and keeps the others.

#include "forms/security/portsecurityforms.h"
#include "framework/portlistcodec.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkhexform.h"
#include "tests/forms_security/securitytest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kSegmentation = "1.3.6.1.4.1.77413.11.114.1.1.2.14.1.1";

// The 64-octet list of the ports given, as the SET log writes it.
std::string StackList(const std::vector<int>& ports) {
    std::vector<bool> bits(512, false);
    for (int port : ports) {
        bits[static_cast<std::size_t>(port - 1)] = true;
    }
    return OctetsToHex(EncodePortBits("", bits));
}

class StackedSwitch : public SecurityDialogTest {};

TEST_F(StackedSwitch, ThePortsOfAStackUnitAreSegmentedWithinTheUnit) {
    ASSERT_EQ(StackingMode, "enabled");
    WithForm<TTrafficSegmentationForm>("TrafficSegmentationTable1Click", [&](TTrafficSegmentationForm& form) {
        ASSERT_TRUE(WaitIdle(form.SegmentationRequest));
        auto* ports = form.Find<TStackingPortUitForm>("PortSelector");
        EXPECT_EQ(ShownBoxes(ports), 26);
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_TrafficForward"), "65"));
        EXPECT_EQ(form.Find<QLineEdit>("Combo_Port")->text(), "1");
        TickPorts(ports, {1, 2});
        Click(form.Find<QPushButton>("BT_Set"));
        std::vector<int> kept{1, 2};
        for (int port = 65; port <= 90; ++port) {
            kept.push_back(port);
        }
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kSegmentation + ".2.65=" + StackList(kept)}}));
        ASSERT_TRUE(WaitIdle(form.SegmentationRequest));
        EXPECT_EQ(form.Find<QLineEdit>("Combo_Port")->text(), "1");
    });
}

// On a stack a new entry's port is a port of one of its units, numbered as the port lists of the stack
// number them: unit 2's first port is 65, and 27 to 64 name none.
TEST_F(StackedSwitch, AnEntrysPortIsAPortOfAUnitOfTheStack) {
    const std::string onPort = "1.3.6.1.4.1.77413.12.63.3.3.1.1";
    WithForm<TPortSecurityVLANOnPortForm>("VLANOnPort1Click", [&](TPortSecurityVLANOnPortForm& form) {
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        auto* port = form.Find<QLineEdit>("PortEdit");
        Type(form.Find<QLineEdit>("VIDEdit"), "100");
        Type(form.Find<QLineEdit>("MaxLearnAddressEdit"), "10");
        Type(port, "27");
        Click(form.Find<QPushButton>("AddButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{
                                         "Port Number: Please enter one of the stack's ports: 1-26, 65-90!"});
        EXPECT_TRUE(NewSets().empty());
        Type(port, "65");
        Click(form.Find<QPushButton>("AddButton"));
        ASSERT_TRUE(WaitIdle(form.VlanOnPortRequest));
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{onPort + ".1.65.100=10", onPort + ".2.65.100=2"}}));
    });
    switch_.Control({"--unset", onPort + ".1.65.100"});
    switch_.Control({"--unset", onPort + ".2.65.100"});
}

} // namespace
