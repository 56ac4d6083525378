#include "main/menuvisibility.h"

#include <algorithm>

namespace {

constexpr std::string_view kModel28 = "KMR-6400-28";
constexpr std::string_view kPoeModule = "KMR-6400-28DC";

MenuChangeKind ShowIf(bool visible) {
    return visible ? MenuChangeKind::Show : MenuChangeKind::Hide;
}

} // namespace

PoeUnits PoeUnitsOf(std::span<const std::string> moduleNames) {
    if (moduleNames.empty()) {
        return PoeUnits::NoUnits;
    }
    const bool found = std::find(moduleNames.begin(), moduleNames.end(), kPoeModule) != moduleNames.end();
    return found ? PoeUnits::With28Dc : PoeUnits::Without28Dc;
}

std::vector<MenuChange> MenuChangesFor(const MenuState& state) {
    std::vector<MenuChange> changes;

    // The "SNMP v3" menu only makes sense when the session speaks version 3.
    changes.push_back({"VACM1", state.snmpVersion == 3 ? MenuChangeKind::Enable : MenuChangeKind::Disable});

    // The unit views follow the stacking mode; a mode that is neither value leaves them as they are.
    if (state.stackingMode == "enabled" || state.stackingMode == "disabled") {
        const MenuChangeKind unitItems = ShowIf(state.stackingMode == "enabled");
        changes.push_back({"Unitinformation1", unitItems});
        changes.push_back({"UnitTable1", unitItems});
    }

    // Items by model: the file system is always offered, the multiple-image and multiple-configuration
    // items never; the 28-port model has no fan table.
    changes.push_back({"FileSystem1", MenuChangeKind::Show});
    changes.push_back({"Multipleimagemanagement1", MenuChangeKind::Hide});
    changes.push_back({"MultipleConfigManagement1", MenuChangeKind::Hide});
    changes.push_back({"AgentSupportedConfigFiles1", MenuChangeKind::Hide});
    if (state.modelName == kModel28) {
        changes.push_back({"FanTable1", MenuChangeKind::Hide});
    }

    // PoE is decided by the front-panel refresh: only a stack with a KMR-6400-28DC unit has it.
    if (state.poe != PoeUnits::NotChecked) {
        if (state.stackingMode != "enabled") {
            changes.push_back({"POE1", MenuChangeKind::Hide});
        } else if (state.poe != PoeUnits::NoUnits) {
            changes.push_back({"POE1", ShowIf(state.poe == PoeUnits::With28Dc)});
        }
    }
    return changes;
}
