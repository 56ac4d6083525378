#pragma once

#include "main/commandcatalogue.h"

#include <functional>

class QWidget;
class TConfigForm;

// What a command needs of the main window.
struct CommandHost {
    // The owner of the feature dialogs that the catalogue gives the main window.
    QWidget* mainWindow = nullptr;
    // Reads the switch's spanning-tree version, for the commands that need it before their dialog.
    std::function<void()> readStpVersion;
    // The main window's close handler of a generic dialog, for the commands that give it one.
    std::function<void(TConfigForm* sender)> configFormClose;
};

// Whether RunCommand runs rows of that kind: the generic views, the feature dialogs and the DDM
// dialogs. The MIB viewers, help, About and Refresh are the main window's own.
bool RunsInRecipe(CommandKind kind);

// Runs one command of the catalogue and returns when its dialog has been closed and deleted, and the
// pixmaps the style kept of its controls freed:
// - an editor, list or pages row builds its generic dialog (GenericView) and shows it modally;
// - a feature-dialog row sets the values the dialog reads at construction, constructs it through its
//   registered factory with its owner, keeps it under its global name, captions and shows it modally;
// - a DDM row calls its registered function with the switch address and the UI scale.
// A row that raises the SNMP version raises it from v1 to v2c before anything is created and puts it
// back after the dialog is gone, on every path. A feature-dialog or DDM row whose dialog is not
// registered, or a row of another kind, is refused with the application exception.
void RunCommand(const CommandRow& row, const CommandHost& host);
