// The table tests of the security forms library over every dialog it registers: a click queued for the
// main window does not run while a dialog is being built, and each dialog opens from its menu command on
// the main window.

#include "tests/forms_security/securitytest.h"

#include <gtest/gtest.h>

namespace {

using SecurityDialogs = SecurityDialogTest;

TEST_F(SecurityDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(SecurityDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

} // namespace
