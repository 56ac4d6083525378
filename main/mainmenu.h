#pragma once

#include "main/menuvisibility.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QObject>

class QAction;
class QMenuBar;

// The main window's menu, built into a QMenuBar from the menu table (main/menutree.h). Items are found
// by click handler or by component name; a handler's items run the action hook wired to it and stay
// disabled until one is wired. The object is a child of the bar and lives as long as it.
class MainMenu : public QObject {
public:
    // Builds every item of the table into the bar, which should be empty.
    explicit MainMenu(QMenuBar* bar);

    // The action of table item `index`: a command's own action, a submenu's menu action, a separator's
    // action.
    QAction* ItemAction(int index) const;
    // The actions of the items carrying that handler, in menu order; empty for an unknown handler.
    std::vector<QAction*> HandlerActions(std::string_view handler) const;
    // The action of the item with that component name, or null.
    QAction* NamedAction(std::string_view name) const;

    // Runs `hook` whenever an item of that handler is clicked, and enables those items; a failure
    // inside the hook is shown, never thrown into the event loop. False for an unknown handler.
    bool Wire(std::string_view handler, std::function<void()> hook);

    // Shows, hides, enables or disables the named item; false when no item has that name.
    bool SetVisible(std::string_view name, bool visible);
    bool SetEnabled(std::string_view name, bool enabled);
    // Applies the changes of the visibility rules; names the menu does not know are skipped.
    void Apply(std::span<const MenuChange> changes);

private:
    void Run(const std::string& handler);

    std::vector<QAction*> itemActions_;
    std::unordered_map<std::string_view, std::vector<QAction*>> byHandler_;
    std::unordered_map<std::string_view, QAction*> byName_;
    std::unordered_map<std::string, std::function<void()>> hooks_;
};
