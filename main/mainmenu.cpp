#include "main/mainmenu.h"

#include "main/menutree.h"
#include "platform/guardedcall.h"
#include "platform/widgettext.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// A caption is shown as it stands: an ampersand is doubled so that Qt does not take it for a mnemonic.
QString MenuText(const char* caption) {
    return ToWidgetText(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

MainMenu::MainMenu(QMenuBar* bar) : QObject(bar) {
    const auto items = MainMenuItems();
    std::vector<QMenu*> menus(items.size(), nullptr); // the submenu each Submenu item opens
    itemActions_.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemDef& item = items[i];
        QMenu* parent = item.parent >= 0 ? menus[static_cast<size_t>(item.parent)] : nullptr;
        QAction* action = nullptr;
        switch (item.kind) {
        case MenuItemKind::Submenu: {
            QMenu* menu = parent != nullptr ? parent->addMenu(MenuText(item.caption))
                                            : bar->addMenu(MenuText(item.caption));
            menus[i] = menu;
            action = menu->menuAction();
            break;
        }
        case MenuItemKind::Separator:
            action = parent != nullptr ? parent->addSeparator() : bar->addSeparator();
            break;
        case MenuItemKind::Command:
            action = parent != nullptr ? parent->addAction(MenuText(item.caption))
                                       : bar->addAction(MenuText(item.caption));
            break;
        }
        action->setVisible(!item.hidden);
        if (item.handler != nullptr) {
            byHandler_[item.handler].push_back(action);
            // A command does nothing until its handler is wired; a submenu must still open.
            if (item.kind == MenuItemKind::Command) {
                action->setEnabled(false);
            }
            const std::string handler = item.handler;
            connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
        }
        if (item.name != nullptr) {
            byName_[item.name] = action;
        }
        itemActions_.push_back(action);
    }
}

QAction* MainMenu::ItemAction(int index) const {
    return index >= 0 && static_cast<size_t>(index) < itemActions_.size()
               ? itemActions_[static_cast<size_t>(index)]
               : nullptr;
}

std::vector<QAction*> MainMenu::HandlerActions(std::string_view handler) const {
    const auto it = byHandler_.find(handler);
    return it == byHandler_.end() ? std::vector<QAction*>{} : it->second;
}

QAction* MainMenu::NamedAction(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

bool MainMenu::Wire(std::string_view handler, std::function<void()> hook) {
    const auto it = byHandler_.find(handler);
    if (it == byHandler_.end()) {
        return false;
    }
    hooks_[std::string(handler)] = std::move(hook);
    for (QAction* action : it->second) {
        action->setEnabled(true);
    }
    return true;
}

bool MainMenu::SetVisible(std::string_view name, bool visible) {
    QAction* action = NamedAction(name);
    if (action != nullptr) {
        action->setVisible(visible);
    }
    return action != nullptr;
}

bool MainMenu::SetEnabled(std::string_view name, bool enabled) {
    QAction* action = NamedAction(name);
    if (action != nullptr) {
        action->setEnabled(enabled);
    }
    return action != nullptr;
}

void MainMenu::Apply(std::span<const MenuChange> changes) {
    for (const MenuChange& change : changes) {
        switch (change.change) {
        case MenuChangeKind::Show:
        case MenuChangeKind::Hide:
            SetVisible(change.item, change.change == MenuChangeKind::Show);
            break;
        case MenuChangeKind::Enable:
        case MenuChangeKind::Disable:
            SetEnabled(change.item, change.change == MenuChangeKind::Enable);
            break;
        }
    }
}

void MainMenu::Run(const std::string& handler) {
    const auto it = hooks_.find(handler);
    if (it == hooks_.end()) {
        return;
    }
    // Copied, so that a hook that wires its handler again does not destroy itself while running.
    const std::function<void()> hook = it->second;
    RunGuarded(hook, qobject_cast<QWidget*>(parent()));
}
