// The table tests of the multicast forms library over every dialog it registers: a click queued for the
// main window does not run while a dialog is being built, and each dialog opens from its menu command on
// the main window.

#include "tests/forms_multicast/multicasttest.h"

#include <gtest/gtest.h>

namespace {

using MulticastDialogs = MulticastDialogTest;

TEST_F(MulticastDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(MulticastDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

} // namespace
