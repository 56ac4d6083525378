#include "main/mainmenu.h"
#include "main/menutree.h"
#include "platform/appexception.h"
#include "tests/common/scriptedprompt.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Built {
    MenuItemKind kind;
    QString caption;
    bool visible;
    int depth;
};

// The bar's actions depth first, as a user would find them.
void Walk(const QList<QAction*>& actions, int depth, std::vector<Built>& out) {
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            out.push_back({MenuItemKind::Separator, QString(), action->isVisible(), depth});
        } else if (action->menu() != nullptr) {
            out.push_back({MenuItemKind::Submenu, action->text(), action->isVisible(), depth});
            Walk(action->menu()->actions(), depth + 1, out);
        } else {
            out.push_back({MenuItemKind::Command, action->text(), action->isVisible(), depth});
        }
    }
}

int DepthOf(std::span<const MenuItemDef> items, size_t index) {
    int depth = 0;
    for (int p = items[index].parent; p >= 0; p = items[static_cast<size_t>(p)].parent) {
        ++depth;
    }
    return depth;
}

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { TestPrompt().shown.clear(); }

    QMenuBar bar;
    MainMenu* menu = new MainMenu(&bar);
};

} // namespace

TEST_F(MainMenuTest, BuildsEveryItemWithCaptionOrderSeparatorsAndVisibility) {
    std::vector<Built> built;
    Walk(bar.actions(), 0, built);
    const auto items = MainMenuItems();
    ASSERT_EQ(built.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemDef& item = items[i];
        EXPECT_EQ(built[i].kind, item.kind) << "item " << i;
        EXPECT_EQ(built[i].depth, DepthOf(items, i)) << "item " << i;
        EXPECT_EQ(built[i].visible, !item.hidden) << "item " << i;
        if (item.caption != nullptr) {
            EXPECT_EQ(built[i].caption, QString::fromLatin1(item.caption)) << "item " << i;
        }
        EXPECT_EQ(menu->ItemAction(static_cast<int>(i))->isVisible(), !item.hidden);
    }
    EXPECT_EQ(menu->ItemAction(-1), nullptr);
    EXPECT_EQ(menu->ItemAction(static_cast<int>(items.size())), nullptr);
}

TEST_F(MainMenuTest, FindsItemsByHandlerAndByName) {
    const auto refresh = menu->HandlerActions("RefreshPanel1Click");
    ASSERT_EQ(refresh.size(), 2u);
    EXPECT_EQ(refresh[0]->text(), "Refresh Panel");
    EXPECT_FALSE(refresh[0]->isVisible());
    EXPECT_EQ(refresh[1]->text(), "Refresh");
    EXPECT_EQ(refresh[1], bar.actions().back());

    ASSERT_EQ(menu->HandlerActions("StaticFDB1Click").size(), 1u);
    EXPECT_EQ(menu->NamedAction("StaticFDB1"), menu->HandlerActions("StaticFDB1Click")[0]);
    QAction* v3 = menu->NamedAction("VACM1");
    ASSERT_NE(v3, nullptr);
    ASSERT_NE(v3->menu(), nullptr);
    EXPECT_EQ(v3->text(), "SNMP v3");
    EXPECT_TRUE(menu->HandlerActions("NoSuchHandler").empty());
    EXPECT_EQ(menu->NamedAction("NoSuchItem"), nullptr);
}

TEST_F(MainMenuTest, HandlerItemsStayDisabledUntilWired) {
    QAction* fdb = menu->HandlerActions("StaticFDB1Click")[0];
    EXPECT_FALSE(fdb->isEnabled());
    // Submenus open whatever their handler, and items without handler are plain do-nothing items.
    EXPECT_TRUE(menu->NamedAction("CDIRRFC20961")->isEnabled());
    EXPECT_TRUE(menu->NamedAction("VACM1")->isEnabled());

    int runs = 0;
    ASSERT_TRUE(menu->Wire("StaticFDB1Click", [&runs] { ++runs; }));
    EXPECT_TRUE(fdb->isEnabled());
    fdb->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(menu->Wire("NoSuchHandler", [] {}));

    // One hook serves every item of a shared handler; the hidden one is enabled once it is shown.
    int refreshes = 0;
    ASSERT_TRUE(menu->Wire("RefreshPanel1Click", [&refreshes] { ++refreshes; }));
    const auto refresh = menu->HandlerActions("RefreshPanel1Click");
    EXPECT_TRUE(refresh[1]->isEnabled());
    EXPECT_FALSE(refresh[0]->isEnabled());
    ASSERT_TRUE(menu->SetVisible("RefreshPanel1", true));
    EXPECT_TRUE(refresh[0]->isEnabled());
    for (QAction* action : refresh) {
        action->trigger();
    }
    EXPECT_EQ(refreshes, 2);

    // A hidden item that is shown stays disabled while its handler is not wired.
    ASSERT_TRUE(menu->SetVisible("FlashUtilization1", true));
    EXPECT_FALSE(menu->NamedAction("FlashUtilization1")->isEnabled());
}

TEST_F(MainMenuTest, AFailingHookIsShownNotThrown) {
    ASSERT_TRUE(menu->Wire("About1Click", [] { throw AppException("About failed"); }));
    menu->HandlerActions("About1Click")[0]->trigger();
    ASSERT_EQ(TestPrompt().shown.size(), 1u);
    EXPECT_TRUE(TestPrompt().shown[0].text.contains("About failed"));
}

TEST_F(MainMenuTest, AppliesVisibilityChanges) {
    const MenuChange changes[] = {
        {"POE1", MenuChangeKind::Show},
        {"FanTable1", MenuChangeKind::Hide},
        {"VACM1", MenuChangeKind::Disable},
        {"NoSuchItem", MenuChangeKind::Hide},
    };
    menu->Apply(changes);
    EXPECT_TRUE(menu->NamedAction("POE1")->isVisible());
    EXPECT_FALSE(menu->NamedAction("FanTable1")->isVisible());
    EXPECT_FALSE(menu->NamedAction("VACM1")->isEnabled());
    EXPECT_TRUE(menu->SetEnabled("VACM1", true));
    EXPECT_TRUE(menu->NamedAction("VACM1")->isEnabled());
    EXPECT_FALSE(menu->SetVisible("NoSuchItem", true));
}
