#pragma once

#include "forms/routing/routingdialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <string>
#include <vector>

// The routing and system-service dialogs' tests: the shared dialog fixture with these dialogs
// registered.
class RoutingDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterRoutingDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;
