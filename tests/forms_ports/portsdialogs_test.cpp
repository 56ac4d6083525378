// The table tests of the port dialogs' library over every dialog it registers: a click queued for the main
// window does not run while a dialog is being built, and each dialog opens from its menu command on the
// main window.

#include "tests/forms_ports/portstest.h"

#include <gtest/gtest.h>

namespace {

using PortDialogs = PortDialogTest;

TEST_F(PortDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(PortDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

} // namespace
