// The forwarding dialogs on a stacked switch whose units 1 and 3 are present and unit 2 is not: one grid
// page per present unit, and port lists of 64 octets read and written across the stack.

#include "forms/multicast/forwardingforms.h"
#include "framework/unitportgrid.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkhexform.h"
#include "tests/common/taborder.h"
#include "tests/forms_multicast/multicasttest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTabWidget>

namespace {

const std::string kForwardAll = "1.3.6.1.2.1.17.7.1.2.4.1";
constexpr const char* kHandler = "MulticastForwardingInformation1Click";

class StackedSwitch : public MulticastDialogTest {
protected:
    void SetUp() override {
        MulticastDialogTest::SetUp();
        ASSERT_EQ(StackingMode, "enabled");
    }

    // Units 1 and 3 with their module names, 26 ports on the 28-port unit and 52 on the 52-port one.
    static void ExpectUnitsOneAndThree(const UnitPortGrid* grid) {
        ASSERT_EQ(grid->UnitTabs()->count(), 2);
        EXPECT_EQ(grid->UnitTabs()->tabText(0), "Unit1 KMR-6400-28");
        EXPECT_EQ(grid->UnitTabs()->tabText(1), "Unit3 KMR-6400-52");
        EXPECT_NE(grid->PortBox(1, 26), nullptr);
        EXPECT_EQ(grid->PortBox(1, 27), nullptr);
        EXPECT_EQ(grid->PortBox(2, 1), nullptr);
        EXPECT_NE(grid->PortBox(3, 52), nullptr);
        EXPECT_EQ(grid->PositionCount(), 512);
    }
};

TEST_F(StackedSwitch, GridsShowThePresentUnitsAndWriteAcrossTheStack) {
    WithForm<TMulticastForwardingInformationForm>(kHandler, [&](TMulticastForwardingInformationForm& form) {
        ASSERT_TRUE(WaitIdle(form.Request));
        for (const char* name : {"ScrollBox1", "ScrollBox2", "ScrollBox3"}) {
            SCOPED_TRACE(name);
            ExpectUnitsOneAndThree(form.Find<UnitPortGrid>(name));
        }
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_dot1qForwardUnregisteredEntry"), "40"));
        auto* all = form.Find<UnitPortGrid>("ScrollBox1");
        auto* statics = form.Find<UnitPortGrid>("ScrollBox2");
        EXPECT_EQ(TickedGridPorts(all, 1), std::vector<int>{1});
        EXPECT_EQ(TickedGridPorts(all, 3), std::vector<int>{2});
        EXPECT_EQ(TickedGridPorts(statics, 3), std::vector<int>{2});
        EXPECT_EQ(TickedGridPorts(form.Find<UnitPortGrid>("ScrollBox3"), 3), std::vector<int>{3});
        TickGridPorts(statics, {2, 5}, 3);
        Click(form.Find<QPushButton>("SetBtn"));
        ASSERT_TRUE(WaitIdle(form.Request));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kForwardAll + ".2.40=" + PortListHex({1, 130, 133}, 64),
                                            kForwardAll + ".3.40=" + PortListHex({131}, 64)}}));
    });
    RawSet({{kForwardAll + ".2.40", VkSyntax::octetstr, PortListHex({1, 130}, 64)}});
}

// A dialog opened while the main window's unit table is still empty reads the table and shows the units
// as soon as that read has ended: it never stays without its ports.
TEST_F(StackedSwitch, AnEmptyUnitTableIsReadAndItsUnitsShown) {
    MainWindow.UnitListView->ClearItems();
    switch_.Control({"--delay", "100"});
    WithForm<TMulticastForwardingInformationForm>(kHandler, [&](TMulticastForwardingInformationForm& form) {
        auto* grid = form.Find<UnitPortGrid>("ScrollBox2");
        EXPECT_TRUE(grid->WaitsForUnits());
        ASSERT_TRUE(WaitUntil([&] { return !grid->WaitsForUnits(); }));
        ExpectUnitsOneAndThree(grid);
        ASSERT_TRUE(WaitIdle(form.Request));
        switch_.Control({"--delay", "0"});
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("LV_dot1qForwardUnregisteredEntry"), "40"));
        EXPECT_EQ(TickedGridPorts(grid, 3), std::vector<int>{2});
        // Tab reaches the boxes of the units shown late before the dialog's buttons.
        auto* pages = form.Find<QTabWidget>("PageControl1");
        pages->setCurrentIndex(pages->indexOf(grid));
        const TabOrderCheck tab = CheckTabOrder(&form);
        EXPECT_TRUE(tab.Passed()) << testing::PrintToString(tab.Findings());
    });
    EXPECT_EQ(MainWindow.UnitListView->ItemCount(), 3);
}

} // namespace
