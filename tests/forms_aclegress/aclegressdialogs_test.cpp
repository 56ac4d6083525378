// Every dialog of the library opens from its menu command (the hidden Port Group item called by name) and
// is built without running anything queued.

#include "tests/forms_aclegress/aclegresstest.h"

TEST_F(AclEgressDialogTest, EveryDialogOpensFromItsMenuCommand) {
    ExpectEveryDialogOpensFromItsMenu();
}

TEST_F(AclEgressDialogTest, AClickQueuedForTheMainWindowDoesNotRunWhileADialogIsBuilt) {
    ExpectNothingQueuedRunsWhileDialogsAreBuilt();
}
