#pragma once

#include "snmp/vktypedvalue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The ports of the connected switch as the session knows them: the model, the stacking mode and the
// stack's unit table, which the main window reads at its first activation (snmp/sessioncontext.h). The
// port selectors show these ports, and a port number typed for a new row is checked against them.

// The port numbers a unit of a stack takes: unit u's port p is (u - 1) x 64 + p, as the port lists that
// span the stack number their bits.
inline constexpr int kPortsPerStackUnit = 64;

// Whether the switch runs stacked: the main window's stacking-mode label reads "enabled" (compared
// exactly; without a main window, StackingMode).
bool StackingEnabled();

// The number of front ports of a model by name (letter case ignored) and the stacking mode of the main
// window's stacking-mode label ("enabled" compared exactly; without a main window, StackingMode):
// 26 for the 28-port models while stacking is enabled, else 28; 52 for the 52-port model; 0 otherwise.
int32_t GetModelPortCount(std::string_view modelName);

// One unit of the switch: its unit ID (1 to 8), its module name and how many front ports it has.
struct StackUnit {
    int number = 0;
    std::string moduleName;
    int ports = 0;
};

// The units of the connected switch. Stacked (StackingEnabled): every row of the main window's unit
// table whose Exist State is not "no-exist", with GetModelPortCount of its Module Name (26 for a 28-port
// unit). An empty unit table gives no unit; with startRead it also starts one read of the table, without
// waiting (a read that cannot start leaves its message in readFailure). Not stacked: unit 1 of the
// session's model (no port for another device).
std::vector<StackUnit> SessionStackUnits(std::string* readFailure = nullptr, bool startRead = true);

// The port numbers of the connected switch, unit by unit: 1 to the model's ports on one switch, and on a
// stack each unit's ports from (u - 1) x 64 + 1. Empty where the session does not know them (another
// device, a unit table not yet read). Reads nothing.
NumberSpans SessionPortSpans();
