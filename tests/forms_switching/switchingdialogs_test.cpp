// The table tests of the switching forms library over every dialog it registers: a click queued for the
// main window does not run while a dialog is being built, and each dialog opens from its menu command on
// the main window.

#include "tests/forms_switching/switchingtest.h"

#include <gtest/gtest.h>

namespace {

using SwitchingDialogs = SwitchingDialogTest;

TEST_F(SwitchingDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(SwitchingDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

} // namespace
