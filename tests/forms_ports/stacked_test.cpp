// The trunk and mirror dialogs on a stack of two units: a master or target port of unit 2 (port 65) is
// shown as port 1 of unit 2, checked against unit 2's ports and written back as 65; the member and source
// ports of every unit are on their own tabs and written as one list of the whole stack. The stack's
// firmware refuses the egress source ports: the mirror dialog says which steps of its write took hold.

#include "forms/ports/portmirrorform.h"
#include "forms/ports/porttrunkform.h"
#include "framework/portlistcodec.h"
#include "framework/unitportgrid.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkhexform.h"
#include "tests/forms_ports/portstest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kTrunkEntry = "1.3.6.1.4.1.77413.11.114.1.1.2.9.3.1";
const std::string kMirror = "1.3.6.1.4.1.77413.11.114.1.1.2.10";

// The 64-octet list of the ports given (numbered across the stack), as the SET log writes it.
std::string StackList(const std::vector<int>& ports) {
    std::vector<bool> bits(512, false);
    for (int port : ports) {
        bits[static_cast<std::size_t>(port - 1)] = true;
    }
    return OctetsToHex(EncodePortBits("", bits));
}

class StackedPorts : public PortDialogTest {
protected:
    void SetUp() override {
        PortDialogTest::SetUp();
        ASSERT_EQ(StackingMode, "enabled");
    }
};

TEST_F(StackedPorts, AGroupOnUnitTwoKeepsItsMasterPort) {
    WithForm<TPortTrunkForm>("PortTrunk2Click", [&](TPortTrunkForm& form) {
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        auto* members = form.Find<UnitPortGrid>("MemberPorts");
        ASSERT_EQ(members->Units().size(), 2u);
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_PortTrunk"), "3"));
        EXPECT_EQ(form.Find<QLineEdit>("PortEdit")->text(), "1");
        EXPECT_EQ(form.Find<QLineEdit>("UnitEdit")->text(), "2");
        EXPECT_EQ(members->UnitTabs()->currentIndex(), 1) << "unit 2's ports in front";
        EXPECT_EQ(GridTicked(members, 2), (std::vector<int>{1, 2}));

        // Unit 2 has 26 ports in a stack.
        Type(form.Find<QLineEdit>("PortEdit"), "27");
        Click(form.Find<QPushButton>("SetBtn"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"set valid master port"});

        Type(form.Find<QLineEdit>("PortEdit"), "1");
        TickGridPorts(members, 2, {1, 2, 3});
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        const Sets sets = SetsOf(NewSets());
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0][0], At(kTrunkEntry, 3, "3") + "=65");
        EXPECT_EQ(sets[0][1], At(kTrunkEntry, 4, "3") + "=" + StackList({65, 66, 67}));
    });
    RawSet({{At(kTrunkEntry, 4, "3"), VkSyntax::octetstr, StackList({65, 66})}});
}

TEST_F(StackedPorts, AMirrorTargetOnUnitTwoAndAWriteThatStopsAtTheEgressPorts) {
    WithForm<TPortMirrorForm>("PortMirrorTable1Click", [&](TPortMirrorForm& form) {
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        ASSERT_TRUE(WaitIdle(form.TrunkRequest));
        auto* ingress = form.Find<UnitPortGrid>("IngressPorts");
        EXPECT_EQ(form.Find<QLineEdit>("PortEdit")->text(), "1");
        EXPECT_EQ(form.Find<QLineEdit>("UnitEdit")->text(), "2");
        EXPECT_EQ(GridTicked(ingress, 1), std::vector<int>{1});
        EXPECT_EQ(GridTicked(ingress, 2), std::vector<int>{2});

        // Port 1 of unit 2 is the target: ticking it as a source is refused.
        TickGridPorts(ingress, 2, {1});
        Click(form.Find<QPushButton>("BT_Set"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Target port can not be member port!"});
        EXPECT_TRUE(NewSets().empty());

        TickGridPorts(ingress, 2, {3});
        Click(form.Find<QPushButton>("BT_Set"));
        ASSERT_TRUE(WaitIdle(form.MirrorRequest));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 3u);
        EXPECT_EQ(SetsOf(sets)[0], (std::vector<std::string>{kMirror + ".1.0=65", kMirror + ".4.0=3"}));
        EXPECT_EQ(SetsOf(sets)[1], (std::vector<std::string>{kMirror + ".2.0=" + StackList({1, 67})}));
        EXPECT_EQ(sets[2].status, "notWritable");
        // The switch's reason, then which steps took hold before it and which it did not take, in the box
        // and the status line alike.
        const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u); // the refusal
        EXPECT_EQ(prompts[0], "(SNMP) Cannot create/set variable, Not Writable! (the switch at " + device +
                                  ") The switch refused Egress Port (" + StackList({}) +
                                  "). Taken by the switch at " + device +
                                  ": Target Port, Mirroring Status, Ingress Port. Not taken: Egress Port.");
        const std::string status = form.StatusPanel0->text().toStdString();
        EXPECT_EQ(status.rfind("Set: " + prompts[0] + " Receive at ", 0), 0u) << status;
    });
    RawSet({{kMirror + ".2.0", VkSyntax::octetstr, StackList({1, 66})}});
}

} // namespace
