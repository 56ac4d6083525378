#pragma once

#include "forms/switching/switchingdialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <string>
#include <vector>

// The switching dialogs' tests: the shared dialog fixture with the switching dialogs registered.
class SwitchingDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterSwitchingDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;

// The instance of a column of a table entry: entry.column.index.
inline std::string Instance(const std::string& entry, int column, const std::string& index) {
    return entry + "." + std::to_string(column) + "." + index;
}
