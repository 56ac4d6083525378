#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules by which the main window shows, hides, enables and disables named items of its menu, as a
// pure function of what it knows about the switch and the session; the main window only applies the
// result (MainMenu::Apply).

// What the front-panel refresh found in the stack unit table.
enum class PoeUnits : uint8_t {
    NotChecked,  // Refresh has not run yet: the PoE menu keeps its state
    NoUnits,     // the unit table has no rows
    Without28Dc, // no unit reports the module name "KMR-6400-28DC"
    With28Dc,    // some unit reports the module name "KMR-6400-28DC"
};

// The PoE state of a unit table, given the "Module Name" of each row in table order.
PoeUnits PoeUnitsOf(std::span<const std::string> moduleNames);

struct MenuState {
    std::string_view modelName;    // "KMR-6400-28", "KMR-6400-52" or empty for another device
    std::string_view stackingMode; // the equipment mode as read: "enabled", "disabled", "other", ...
    PoeUnits poe = PoeUnits::NotChecked;
    int snmpVersion = 0; // the default version byte: 0 v1, 1 v2c, 3 v3
};

enum class MenuChangeKind : uint8_t { Show, Hide, Enable, Disable };

struct MenuChange {
    const char* item = nullptr; // the item's component name
    MenuChangeKind change = MenuChangeKind::Show;

    bool operator==(const MenuChange& other) const {
        return std::string_view(item) == other.item && change == other.change;
    }
};

// The changes to make for that state; items the rules leave alone do not appear.
std::vector<MenuChange> MenuChangesFor(const MenuState& state);
