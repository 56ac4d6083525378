#include "main/menutree.h"
#include "main/menuvisibility.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The change the rules make to one item, or none.
std::optional<MenuChangeKind> ChangeOf(const std::vector<MenuChange>& changes, std::string_view item) {
    std::optional<MenuChangeKind> found;
    for (const MenuChange& change : changes) {
        if (item == change.item) {
            EXPECT_FALSE(found.has_value()) << item << " changed twice";
            found = change.change;
        }
    }
    return found;
}

constexpr auto Show = MenuChangeKind::Show;
constexpr auto Hide = MenuChangeKind::Hide;
constexpr auto Enable = MenuChangeKind::Enable;
constexpr auto Disable = MenuChangeKind::Disable;
const std::optional<MenuChangeKind> Unchanged;

} // namespace

TEST(MenuVisibility, SnmpV3MenuIsEnabledOnlyForVersion3) {
    const struct {
        int version;
        MenuChangeKind change;
    } cases[] = {{0, Disable}, {1, Disable}, {3, Enable}, {2, Disable}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeOf(MenuChangesFor({.snmpVersion = c.version}), "VACM1"), c.change) << c.version;
    }
}

TEST(MenuVisibility, UnitItemsFollowTheStackingMode) {
    const struct {
        const char* mode;
        std::optional<MenuChangeKind> change;
    } cases[] = {
        {"enabled", Show}, {"disabled", Hide}, {"other", Unchanged}, {"", Unchanged}, {"Enabled", Unchanged}};
    for (const auto& c : cases) {
        const auto changes = MenuChangesFor({.stackingMode = c.mode});
        EXPECT_EQ(ChangeOf(changes, "Unitinformation1"), c.change) << c.mode;
        EXPECT_EQ(ChangeOf(changes, "UnitTable1"), c.change) << c.mode;
    }
}

TEST(MenuVisibility, ItemsByModel) {
    const struct {
        const char* model;
        std::optional<MenuChangeKind> fanTable;
    } cases[] = {{"KMR-6400-28", Hide}, {"KMR-6400-52", Unchanged}, {"", Unchanged}};
    for (const auto& c : cases) {
        const auto changes = MenuChangesFor({.modelName = c.model});
        EXPECT_EQ(ChangeOf(changes, "FanTable1"), c.fanTable) << c.model;
        // These hold for every device, the unknown one included.
        EXPECT_EQ(ChangeOf(changes, "FileSystem1"), Show) << c.model;
        EXPECT_EQ(ChangeOf(changes, "Multipleimagemanagement1"), Hide) << c.model;
        EXPECT_EQ(ChangeOf(changes, "MultipleConfigManagement1"), Hide) << c.model;
        EXPECT_EQ(ChangeOf(changes, "AgentSupportedConfigFiles1"), Hide) << c.model;
    }
}

TEST(MenuVisibility, PoeMenuIsDecidedByTheRefresh) {
    const struct {
        const char* mode;
        PoeUnits poe;
        std::optional<MenuChangeKind> change;
    } cases[] = {
        {"enabled", PoeUnits::NotChecked, Unchanged},
        {"disabled", PoeUnits::NotChecked, Unchanged},
        {"enabled", PoeUnits::With28Dc, Show},
        {"enabled", PoeUnits::Without28Dc, Hide},
        {"enabled", PoeUnits::NoUnits, Unchanged},
        {"disabled", PoeUnits::With28Dc, Hide},
        {"disabled", PoeUnits::NoUnits, Hide},
        {"other", PoeUnits::With28Dc, Hide},
        {"", PoeUnits::Without28Dc, Hide},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChangeOf(MenuChangesFor({.stackingMode = c.mode, .poe = c.poe}), "POE1"), c.change)
            << c.mode << " " << static_cast<int>(c.poe);
    }
}

TEST(MenuVisibility, PoeUnitsFromTheModuleNames) {
    const struct {
        std::vector<std::string> modules;
        PoeUnits poe;
    } cases[] = {
        {{}, PoeUnits::NoUnits},
        {{"KMR-6400-28"}, PoeUnits::Without28Dc},
        {{"KMR-6400-28", "KMR-6400-28DC"}, PoeUnits::With28Dc},
        {{"KMR-6400-28DC", "KMR-6400-52"}, PoeUnits::With28Dc},
        {{"kmr-6400-28dc"}, PoeUnits::Without28Dc},
        {{"KMR-6400-28DC "}, PoeUnits::Without28Dc},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PoeUnitsOf(c.modules), c.poe) << c.modules.size();
    }
}

TEST(MenuVisibility, EveryRuleNamesAnItemOfTheMenu) {
    const MenuState states[] = {
        {"KMR-6400-28", "enabled", PoeUnits::With28Dc, 3},
        {"KMR-6400-52", "disabled", PoeUnits::Without28Dc, 0},
    };
    for (const MenuState& state : states) {
        for (const MenuChange& change : MenuChangesFor(state)) {
            bool found = false;
            for (const MenuItemDef& item : MainMenuItems()) {
                found = found || (item.name != nullptr && std::string_view(item.name) == change.item);
            }
            EXPECT_TRUE(found) << change.item;
        }
    }
}
