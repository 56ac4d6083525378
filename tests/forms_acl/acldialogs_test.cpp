// Every ACL dialog opens from its menu command and is built without running anything queued.

#include "tests/forms_acl/acltest.h"

TEST_F(AclDialogTest, EveryDialogOpensFromItsMenuCommand) {
    ExpectEveryDialogOpensFromItsMenu();
}

TEST_F(AclDialogTest, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}
