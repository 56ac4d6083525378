#include "main/commandcatalogue.h"

#include "main/cataloguetables.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

bool PanelSpec::PerModel() const {
    return arrayKey != nullptr && std::string_view(arrayKey).find("{1|3}") != std::string_view::npos;
}

std::span<const PanelSpec> CommandRow::Panels() const {
    switch (kind) {
    case CommandKind::Editor:
    case CommandKind::List:
        return {&view, 1};
    case CommandKind::Pages:
        return pages;
    default:
        return {};
    }
}

bool CommandRow::UsesModelPair() const {
    const auto panels = Panels();
    return std::any_of(panels.begin(), panels.end(), [](const PanelSpec& p) { return p.PerModel(); });
}

namespace {

// The menus' tables joined in menu order, and an index by handler name; built once.
struct Catalogue {
    std::vector<CommandRow> rows;
    std::unordered_map<std::string_view, const CommandRow*> byHandler;

    Catalogue() {
        for (auto table :
             {SystemCommands(), ManagementCommands(), VpnCommands(), Layer2Commands(), Layer3Commands(),
              QosCommands(), AclCommands(), SecurityCommands(), NetworkApplicationCommands(), OamCommands(),
              MonitoringCommands(), HelpCommands()}) {
            rows.insert(rows.end(), table.begin(), table.end());
        }
        for (const CommandRow& row : rows) {
            byHandler.emplace(row.handler, &row);
        }
    }
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

} // namespace

std::span<const CommandRow> CommandCatalogue() {
    return TheCatalogue().rows;
}

const CommandRow* FindCommand(std::string_view handler) {
    const auto& index = TheCatalogue().byHandler;
    const auto it = index.find(handler);
    return it == index.end() ? nullptr : it->second;
}

const char* CommandKindName(CommandKind kind) {
    switch (kind) {
    case CommandKind::Editor:
        return "editor";
    case CommandKind::List:
        return "list";
    case CommandKind::Pages:
        return "pages";
    case CommandKind::FeatureDialog:
        return "feature-dialog";
    case CommandKind::DdmDialog:
        return "ddm-dialog";
    case CommandKind::MibViewer:
        return "mib-viewer";
    case CommandKind::Help:
        return "help";
    case CommandKind::About:
        return "about";
    case CommandKind::Refresh:
        return "refresh";
    case CommandKind::NoAction:
        return "no-action";
    }
    return "?";
}
