#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class UnitPortGrid;

// A port number as the switch carries it: 64 positions per stack unit, unit 1 first, so that port 65
// is port 1 of unit 2. The trunk dialog's master port and the mirror dialog's target port are such
// numbers; the user types the port of a unit.
inline constexpr int32_t kPortsPerUnit = 64;

struct UnitPort {
    int32_t unit = 0;
    int32_t port = 0;

    friend bool operator==(const UnitPort&, const UnitPort&) = default;
};

// The unit and the port on it; {0, 0} for a number of 0 or below (no port).
UnitPort SplitStackPort(int32_t number);

// The number of a port of a unit (units and ports counted from 1).
int32_t JoinStackPort(UnitPort unitPort);

// The number of front ports of a unit of the connected switch: of a stacked switch's unit as the unit
// table gives it, of a switch that is not stacked for unit 1 alone; 0 for a unit that does not exist.
int32_t UnitPortCount(int32_t unit);

// Whether a port number's bit is set in a port list (bit 0, port 1, the most significant bit of the first
// octet); false beyond the octets.
bool PortListHas(std::string_view octets, int32_t number);

// The unit's ports shown on a port grid (its tab brought to the front); nothing for a unit it lacks.
void ShowUnitOnGrid(UnitPortGrid* grid, int32_t unit);
