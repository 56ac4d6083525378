// Per-unit port grids: the units they take from the session, the bit each box stands for, and the port
// list a write sends through the request binding.

#include "framework/unitportgrid.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoctetform.h"
#include "snmp/vksnmprequest2edits.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The main window's unit table as it fills it: the unit ID, then the columns of the unit array.
class UnitTable {
public:
    UnitTable() {
        std::vector<ReportListModel::Column> columns;
        for (const char* caption : {"ID", "MAC Address", "Start Port", "Port Range", "Front Panel Led Status",
                                    "Current Mode", "Version", "Module Name", "Exist State"}) {
            columns.push_back({QString::fromLatin1(caption), false});
        }
        list_.SetColumns(std::move(columns));
        MainWindow.UnitListView = &list_;
        StackingMode = "enabled";
    }
    ~UnitTable() { ResetSessionContext(); }

    void Add(const char* unit, const char* module, const char* exist) {
        list_.AddItem({unit, "00-01-02-03-04-05", "1", "1", "", "", "", module, exist});
    }

private:
    ReportListView list_;
};

std::string Octets(std::initializer_list<int> positions, std::size_t size) {
    std::string octets(size, '\0');
    for (int p : positions) {
        octets[static_cast<std::size_t>(p / 8)] =
            static_cast<char>(octets[static_cast<std::size_t>(p / 8)] | (0x80 >> (p % 8)));
    }
    return octets;
}

const MibVarDef kForwardAll[] = {
    {"1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", VkSyntax::octetstr, VkAccess::readwrite},
    {},
};

} // namespace

TEST(UnitPortGrid, TakesTheExistingUnitsOfAStack) {
    UnitTable table;
    table.Add("1", "KMR-6400-28", "exist");
    table.Add("2", "KMR-6400-52", "no-exist");
    table.Add("3", "KMR-6400-52", "exist");
    UnitPortGrid grid(nullptr);
    ASSERT_EQ(grid.Units().size(), 2u);
    EXPECT_EQ(grid.PositionCount(), 512);
    EXPECT_EQ(grid.UnitTabs()->count(), 2);
    EXPECT_EQ(grid.UnitTabs()->tabText(0), "Unit1 KMR-6400-28");
    EXPECT_EQ(grid.UnitTabs()->tabText(1), "Unit3 KMR-6400-52");
    EXPECT_NE(grid.PortBox(1, 26), nullptr) << "a 28-port unit of a stack has 26 ports";
    EXPECT_EQ(grid.PortBox(1, 27), nullptr);
    EXPECT_EQ(grid.PortBox(2, 1), nullptr) << "no-exist";
    EXPECT_NE(grid.PortBox(3, 52), nullptr);
    EXPECT_EQ(grid.PortBox(3, 53), nullptr);
}

TEST(UnitPortGrid, EveryTabOfAStackOfEightShowsItsWholeCaption) {
    std::vector<StackUnit> units;
    for (int n = 1; n <= 8; ++n) {
        units.push_back({n, n % 2 != 0 ? "KMR-6400-28" : "KMR-6400-52", n % 2 != 0 ? 28 : 52});
    }
    UnitPortGrid grid(nullptr, units, true);
    const QTabBar* bar = grid.UnitTabs()->tabBar();
    EXPECT_FALSE(bar->usesScrollButtons());
    int captions = 0;
    for (int i = 0; i < bar->count(); ++i) {
        captions += bar->fontMetrics().horizontalAdvance(bar->tabText(i));
    }
    EXPECT_GE(grid.minimumSizeHint().width(), captions) << "the grid is as wide as its tabs";
}

TEST(UnitPortGrid, OneSwitchIsUnitOneOfItsModel) {
    const struct {
        const char* model;
        int ports;
    } cases[] = {{"KMR-6400-52", 52}, {"KMR-6400-28", 28}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        StackingMode = "disabled";
        ModelName = c.model;
        UnitPortGrid grid(nullptr);
        ASSERT_EQ(grid.Units().size(), 1u);
        EXPECT_EQ(grid.Units()[0].ports, c.ports);
        EXPECT_EQ(grid.PositionCount(), 64);
        EXPECT_EQ(grid.PortBox(1, c.ports) != nullptr, c.ports > 0);
        EXPECT_EQ(grid.PortBox(1, c.ports + 1), nullptr);
        ResetSessionContext();
    }
}

TEST(UnitPortGrid, AnEmptyUnitTableOfAStackShowsNoUnit) {
    UnitTable table;
    EXPECT_TRUE(SessionStackUnits().empty());
    UnitPortGrid grid(nullptr);
    EXPECT_EQ(grid.UnitTabs()->count(), 0);
}

// A stack whose unit table is still empty: the grid starts the table's read and shows the units it brings
// once that read has ended, with the port list it was given meanwhile.
TEST(UnitPortGrid, AnEmptyUnitTableOfAStackShowsTheUnitsOnceItsReadHasEnded) {
    UnitTable table;
    QWidget owner;
    VkSNMPRequest2Edits unitRequest(&owner);
    unitRequest.Active = 0; // the read this test plays sends nothing
    MainWindow.UnitTableRequest = &unitRequest;
    UnitPortGrid grid(nullptr);
    EXPECT_EQ(grid.UnitTabs()->count(), 0);
    ASSERT_TRUE(grid.WaitsForUnits());
    EXPECT_TRUE(grid.UnitReadFailure().empty());

    unitRequest.Busy = 1; // the read runs: its rows arrive
    grid.ShowPortList(Octets({0, 128 + 1}, 64));
    table.Add("1", "KMR-6400-28", "exist");
    table.Add("2", "KMR-6400-28", "no-exist");
    table.Add("3", "KMR-6400-52", "exist");
    QTest::qWait(3 * UnitPortGrid::kUnitTablePollMs);
    EXPECT_EQ(grid.UnitTabs()->count(), 0) << "the read has not ended";

    unitRequest.Busy = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !grid.WaitsForUnits(); }));
    ASSERT_EQ(grid.UnitTabs()->count(), 2);
    EXPECT_EQ(grid.UnitTabs()->tabText(1), "Unit3 KMR-6400-52");
    EXPECT_TRUE(grid.PortBox(1, 1)->isChecked());
    EXPECT_TRUE(grid.PortBox(3, 2)->isChecked());
    MainWindow.UnitTableRequest = nullptr;
}

// Eight units: every tab shows its whole caption (no scroll buttons, nothing elided); the grid is as wide
// as its tabs need.
TEST(UnitPortGrid, EightUnitsShowEveryTabWhole) {
    std::vector<StackUnit> units;
    for (int n = 1; n <= 8; ++n) {
        units.push_back({n, n % 2 == 0 ? "KMR-6400-28" : "KMR-6400-52", n % 2 == 0 ? 26 : 52});
    }
    UnitPortGrid grid(nullptr, units, true);
    const QTabBar* bar = grid.UnitTabs()->tabBar();
    ASSERT_EQ(bar->count(), 8);
    int captions = 0;
    for (int t = 0; t < bar->count(); ++t) {
        captions += bar->fontMetrics().horizontalAdvance(bar->tabText(t));
    }
    // A layout never makes the grid narrower than all its captions.
    EXPECT_GE(grid.minimumSizeHint().width(), captions);
    grid.resize(200, 300);
    grid.show();
    for (int t = 0; t < bar->count(); ++t) {
        EXPECT_GE(bar->tabRect(t).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(t))) << t;
    }
}

// Box p of unit u is bit (u - 1) x 64 + p - 1; a write replaces the shown ports only, so the ports of
// units the grid does not show, and the ports beyond a unit's count, keep their bits.
TEST(UnitPortGrid, BoxesStandForTheirBitsAndHiddenPortsKeepTheirs) {
    UnitPortGrid grid(nullptr, {{1, "KMR-6400-28", 26}, {3, "KMR-6400-52", 52}}, true);
    const std::string read = Octets({0, 27, 64, 128 + 4, 511}, 64); // unit 1 port 28 and unit 2 are hidden
    grid.ShowPortList(read);
    EXPECT_TRUE(grid.PortBox(1, 1)->isChecked());
    EXPECT_TRUE(grid.PortBox(3, 5)->isChecked());
    EXPECT_FALSE(grid.PortBox(3, 4)->isChecked());
    EXPECT_EQ(grid.PortList(read), read) << "nothing changed, nothing moves";

    grid.PortBox(1, 1)->setChecked(false);
    grid.PortBox(3, 52)->setChecked(true);
    EXPECT_EQ(grid.PortList(read), Octets({27, 64, 128 + 4, 128 + 51, 511}, 64));
    grid.UncheckAll();
    EXPECT_EQ(grid.PortList(""), std::string(64, '\0')) << "a new list covers the stack";

    // A short value shows the ports it holds.
    grid.ShowPortList(Octets({2}, 1));
    EXPECT_TRUE(grid.PortBox(1, 3)->isChecked());
    EXPECT_FALSE(grid.PortBox(3, 5)->isChecked());
}

TEST(UnitPortGrid, TheBindingShowsAReadAndWritesOverTheScalarRead) {
    QWidget owner;
    VkSNMPRequest2Edits request(&owner);
    request.VarList = VkSNMPVarList(kForwardAll, SVT_SV, 0);
    auto* grid = new UnitPortGrid(&owner, {{1, "KMR-6400-28", 28}}, false);
    BindUnitPortGrid(request, 0, grid);

    const std::string read = Octets({1, 40}, 8); // port 41 lies beyond the 28 shown
    request.VarList.Item(0).value = OctetsToValueText(read, VkSyntax::octetstr);
    request.FillControls(-1);
    EXPECT_TRUE(grid->PortBox(1, 2)->isChecked());

    grid->PortBox(1, 28)->setChecked(true);
    request.PrepareSet();
    EXPECT_EQ(ValueTextToOctets(request.VarList.Item(0).value, VkSyntax::octetstr), Octets({1, 27, 40}, 8));

    request.EnableControls(false);
    EXPECT_FALSE(grid->PortBox(1, 1)->isEnabledTo(&owner));
}
