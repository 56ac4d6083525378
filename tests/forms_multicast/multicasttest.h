#pragma once

#include "forms/multicast/multicastdialogs.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <string>
#include <vector>

class UnitPortGrid;

// The multicast dialogs' tests: the shared dialog fixture with the multicast dialogs registered.
class MulticastDialogTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterMulticastDialogs); }
};

using Sets = std::vector<std::vector<std::string>>;

// A port list of `octets` octets with the ports given (1-based), as the SET log writes it.
std::string PortListHex(const std::vector<int>& ports, std::size_t octets = 8);

// The ports of unit 1 (or the unit given) whose boxes a grid shows ticked, and ticking exactly the ports
// given there.
std::vector<int> TickedGridPorts(const UnitPortGrid* grid, int unit = 1);
void TickGridPorts(UnitPortGrid* grid, const std::vector<int>& ports, int unit = 1);
