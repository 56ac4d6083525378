#include "main/menutree.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The captions from the top-level menu down to the item, joined by " > ".
std::string PathOf(std::span<const MenuItemDef> items, int index) {
    std::string path = items[static_cast<size_t>(index)].caption;
    for (int p = items[static_cast<size_t>(index)].parent; p >= 0; p = items[static_cast<size_t>(p)].parent) {
        path = std::string(items[static_cast<size_t>(p)].caption) + " > " + path;
    }
    return path;
}

int FindNamed(std::span<const MenuItemDef> items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name != nullptr && name == items[i].name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

TEST(MenuTree, HasTheItemsOfTheMenu) {
    const auto items = MainMenuItems();
    int topLevel = 0, submenus = 0, commands = 0, doNothing = 0, separators = 0, withHandler = 0, hidden = 0;
    std::set<std::string> handlers;
    for (const MenuItemDef& item : items) {
        const bool top = item.parent < 0;
        topLevel += top;
        submenus += !top && item.kind == MenuItemKind::Submenu;
        commands += !top && item.kind == MenuItemKind::Command && item.handler != nullptr;
        doNothing += item.kind == MenuItemKind::Command && item.handler == nullptr;
        separators += item.kind == MenuItemKind::Separator;
        withHandler += item.handler != nullptr;
        hidden += item.hidden;
        if (item.handler != nullptr) {
            handlers.insert(item.handler);
        }
    }
    EXPECT_EQ(items.size(), 882u);
    EXPECT_EQ(topLevel, 13);
    EXPECT_EQ(submenus, 150);
    EXPECT_EQ(commands, 651);
    EXPECT_EQ(doNothing, 18);
    EXPECT_EQ(separators, 50);
    EXPECT_EQ(withHandler, 653);
    EXPECT_EQ(handlers.size(), 652u);
    EXPECT_EQ(hidden, 82);
}

TEST(MenuTree, IsATreeInMenuOrder) {
    const auto items = MainMenuItems();
    std::map<int, int> nextOrder; // parent -> order the next child must have
    std::map<int, int> children;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemDef& item = items[i];
        ASSERT_LT(item.parent, static_cast<int>(i)) << "item " << i << " comes before its parent";
        if (item.parent >= 0) {
            EXPECT_EQ(items[static_cast<size_t>(item.parent)].kind, MenuItemKind::Submenu) << "item " << i;
        }
        EXPECT_EQ(item.order, nextOrder[item.parent]++) << "item " << i;
        ++children[item.parent];
        EXPECT_EQ(item.caption == nullptr, item.kind == MenuItemKind::Separator) << "item " << i;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(children[static_cast<int>(i)] > 0, items[i].kind == MenuItemKind::Submenu) << "item " << i;
    }
    // Depth first: an item's parent is the item before it or one of that item's ancestors.
    for (size_t i = 1; i < items.size(); ++i) {
        int ancestor = static_cast<int>(i) - 1;
        while (ancestor >= 0 && ancestor != items[i].parent) {
            ancestor = items[static_cast<size_t>(ancestor)].parent;
        }
        EXPECT_EQ(ancestor, items[i].parent) << "item " << i;
    }
}

TEST(MenuTree, KeepsCaptionsExactly) {
    const auto items = MainMenuItems();
    struct Case {
        std::string path;
        bool hidden;
    };
    // Trailing blanks and line feeds are part of the captions.
    const std::vector<Case> cases = {
        {"Layer 2 ", false},
        {"QoS ", false},
        {"Security ", false},
        {"Layer 2  > VLAN > Subnet VLAN > Precedence Table\n", true},
        {"Monitoring > Trace Route > Max Concurrent Requests\n", true},
        {"Layer 2  > VLAN > 802.1Q > 802.1Q VLAN  > Static Table", false},
        {"Layer 3 > VRRP  > Global Settings", false},
        {"VPN > VPWS > PW > Informaiton Table", false},
        {"Help > Test", true},
        {"Refresh", false},
    };
    std::map<std::string, int> byPath;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].caption != nullptr) {
            byPath[PathOf(items, static_cast<int>(i))] = static_cast<int>(i);
        }
    }
    for (const Case& c : cases) {
        const auto it = byPath.find(c.path);
        ASSERT_NE(it, byPath.end()) << c.path;
        EXPECT_EQ(items[static_cast<size_t>(it->second)].hidden, c.hidden) << c.path;
    }
}

TEST(MenuTree, NamesTheItemsTheMainWindowAddresses) {
    const auto items = MainMenuItems();
    struct Case {
        const char* name;
        const char* path;
        bool hidden;
    };
    const Case cases[] = {
        {"VACM1", "Management > SNMP v3", false},
        {"POE1", "Layer 2  > PoE", true},
        {"FileSystem1", "System > File System", false},
        {"Multipleimagemanagement1", "System > Agent Management > Multiple Image Management", true},
        {"MultipleConfigManagement1", "System > Agent Management > Multiple Configuration Management", false},
        {"AgentSupportedConfigFiles1", "System > Agent Management > Agent Supported Config Files", true},
        {"FanTable1", "Monitoring > Equipment Management > Fan Table", false},
        {"Unitinformation1", "Monitoring > Equipment Management > Unit Information", true},
        {"UnitTable1", "Monitoring > Equipment Management > Unit Table", true},
        {"IGMPSnoopingManagement1", "Layer 2  > MLD Snooping", false},
        {"IGMPProxy2", "Layer 2  > MLD Proxy", false},
        {"StaticFDB1", "System > Agent Management > Static FDB", false},
        {"RefreshPanel1", "Monitoring > Device Management > Refresh Panel", true},
        {"CDIRRFC20961", "Layer 3 > CDIR", false},
    };
    for (const Case& c : cases) {
        const int index = FindNamed(items, c.name);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(PathOf(items, index), c.path) << c.name;
        EXPECT_EQ(items[static_cast<size_t>(index)].hidden, c.hidden) << c.name;
    }
    // Names are unique; the top-level Refresh shares its handler with Refresh Panel and stays unnamed.
    std::set<std::string> names;
    for (const MenuItemDef& item : items) {
        if (item.name != nullptr) {
            EXPECT_TRUE(names.insert(item.name).second) << item.name;
        }
    }
    EXPECT_EQ(items.back().name, nullptr);
    EXPECT_STREQ(items.back().handler, "RefreshPanel1Click");
}
