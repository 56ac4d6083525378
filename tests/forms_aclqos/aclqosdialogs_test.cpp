// The table tests of the ACL and QoS forms library over every dialog it registers: a click queued for the
// main window does not run while a dialog is being built, and each dialog opens from its menu command on
// the main window.

#include "tests/forms_aclqos/aclqostest.h"

#include <gtest/gtest.h>

namespace {

using AclQosDialogs = AclQosDialogTest;

TEST_F(AclQosDialogs, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}

TEST_F(AclQosDialogs, EveryDialogOpensFromItsMenuCommand) {
    session_.reset();
    ExpectEveryDialogOpensFromItsMenu();
}

} // namespace
