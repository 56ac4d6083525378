// The VLAN dialogs on a stacked switch, whose port lists are 64 octets (eight units of 64 ports): a
// unit page shows the first unit's ports, and a write keeps every other unit's ports as they were read.

#include "forms/l2/vlancurrenttableform.h"
#include "forms/l2/vlanstaticform.h"
#include "framework/portlistcodec.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkhexform.h"
#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>

namespace {

const std::string kEntry = "1.3.6.1.2.1.17.7.1.4.3.1";

// The 64-octet list of the ports given, as the SET log writes it.
std::string StackList(const std::vector<int>& ports) {
    std::vector<bool> bits(512, false);
    for (int port : ports) {
        bits[static_cast<std::size_t>(port - 1)] = true;
    }
    return OctetsToHex(EncodePortBits("", bits));
}

class StackedSwitch : public L2DialogTest {
protected:
    void SetUp() override {
        L2DialogTest::SetUp();
        // The session read the stacking mode from the switch, as the main window does when it is first
        // activated.
        ASSERT_EQ(StackingMode, "enabled");
    }
};

TEST_F(StackedSwitch, StaticTableWritesTheFirstUnitAndKeepsTheOthers) {
    WithForm<TVlanStaticForm>("StaticForm1Click", [&](TVlanStaticForm& form) {
        ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }));
        EXPECT_EQ(ShownBoxes(form.Find<TStackingPortUitForm>("EgressSelector")), 26);
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_dot1qVlanStaticEntry"), "40"));
        EXPECT_EQ(TickedPorts(form.Find<TStackingPortUitForm>("EgressSelector")),
                  (std::vector<int>{1, 2, 26}));
        EXPECT_EQ(TickedPorts(form.Find<TStackingPortUitForm>("UntaggedSelector")), (std::vector<int>{1}));
        EXPECT_TRUE(TickedPorts(form.Find<TStackingPortUitForm>("ForbiddenSelector")).empty());
        TickPorts(form.Find<TStackingPortUitForm>("EgressSelector"), {2, 3});
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        ASSERT_EQ(sets[0].varbinds.size(), 4u);
        EXPECT_EQ(sets[0].varbinds[1].oid, kEntry + ".2.40");
        EXPECT_EQ(sets[0].varbinds[1].value, StackList({2, 3, 65, 100, 512}));
        EXPECT_EQ(sets[0].varbinds[2].value, StackList({130}));
        EXPECT_EQ(sets[0].varbinds[3].value, StackList({1, 65}));
    });
    RawSet({{kEntry + ".2.40", VkSyntax::octetstr, StackList({1, 2, 26, 65, 100, 512})}});
}

TEST_F(StackedSwitch, CurrentTableShowsTheFirstUnitsPorts) {
    WithForm<TVLanCurrentTableForm>("CurrentForm1Click", [&](TVLanCurrentTableForm& form) {
        auto* list = form.Find<ReportListView>("LV_dot1qVlanCurrentEntry");
        ASSERT_TRUE(WaitIdle(form.CurrentTableRequest));
        for (int row = 0; row < list->ItemCount(); ++row) {
            if (list->ItemText(row, 1) == "40") {
                list->SelectRow(row);
            }
        }
        EXPECT_EQ(form.Find<QLabel>("StaticText1")->text(), "40");
        EXPECT_EQ(TickedPorts(form.Find<TStackingPortUitForm>("EgressSelector")),
                  (std::vector<int>{1, 2, 26}));
        EXPECT_EQ(ShownBoxes(form.Find<TStackingPortUitForm>("EgressSelector")), 26);
    });
    EXPECT_TRUE(NewSets().empty());
}

} // namespace
