#pragma once

#include "forms/l2/layer2dialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

// The layer-2 dialogs' tests: the shared dialog fixture with the layer-2 dialogs registered, on a
// switch that is not stacked unless its seed says otherwise.
class L2DialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterLayer2Dialogs); }
};
