// The table tests of the routing and system-service forms library over every dialog it registers: a
// click queued for the main window does not run while a dialog is being built, and each dialog opens
// from its menu command on the main window.

#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>

namespace {

using RoutingDialogs = RoutingDialogTest;

TEST_F(RoutingDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(RoutingDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

} // namespace
