#include "forms/ports/stackport.h"

#include "framework/unitportgrid.h"

#include <QTabWidget>

UnitPort SplitStackPort(int32_t number) {
    if (number <= 0) {
        return {};
    }
    return {(number - 1) / kPortsPerUnit + 1, (number - 1) % kPortsPerUnit + 1};
}

int32_t JoinStackPort(UnitPort unitPort) {
    return (unitPort.unit - 1) * kPortsPerUnit + unitPort.port;
}

int32_t UnitPortCount(int32_t unit) {
    for (const StackUnit& known : SessionStackUnits()) {
        if (known.number == unit) {
            return known.ports;
        }
    }
    return 0;
}

bool PortListHas(std::string_view octets, int32_t number) {
    if (number <= 0) {
        return false;
    }
    const auto bit = static_cast<std::size_t>(number - 1);
    if (bit / 8 >= octets.size()) {
        return false;
    }
    return (static_cast<unsigned char>(octets[bit / 8]) & (0x80u >> (bit % 8))) != 0;
}

void ShowUnitOnGrid(UnitPortGrid* grid, int32_t unit) {
    const std::vector<StackUnit>& units = grid->Units();
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].number == unit) {
            grid->UnitTabs()->setCurrentIndex(static_cast<int>(i));
            return;
        }
    }
}
