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

} // namespace
