#pragma once

#include "forms/ports/portsdialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <string>
#include <vector>

class UnitPortGrid;

// The port dialogs' tests: the shared dialog fixture with the port dialogs registered.
class PortDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterPortDialogs); }
};

// Ticks exactly the ports given (1-based) of a unit on a port grid, showing the unit's tab first; and the
// ticked ports of a unit.
void TickGridPorts(UnitPortGrid* grid, int unit, const std::vector<int>& ports);
std::vector<int> GridTicked(const UnitPortGrid* grid, int unit);

// An OID with its instance: the base, ".", the instance.
std::string At(const std::string& base, int column, const std::string& instance);

using Sets = std::vector<std::vector<std::string>>;
