#include "main/cataloguetables.h"

// The commands of the Help menu, in menu order.

namespace {

constexpr CommandRow kHelpCommands[] = {
    {
        .handler = "Help2Click",
        .menuPath = "Help > Help",
        .kind = CommandKind::Help,
    },
    {
        .handler = "About1Click",
        .menuPath = "Help > About",
        .kind = CommandKind::About,
    },
};

} // namespace

std::span<const CommandRow> HelpCommands() {
    return kHelpCommands;
}
