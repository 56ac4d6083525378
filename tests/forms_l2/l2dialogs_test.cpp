// The table tests of the layer-2 forms library over every dialog it registers: a click queued for the main
// window does not run while a dialog is being built, and each dialog opens from its menu command on the
// main window.

#include "tests/forms_l2/l2test.h"

#include <gtest/gtest.h>

namespace {

using Layer2Dialogs = L2DialogTest;

TEST_F(Layer2Dialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(Layer2Dialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

} // namespace
