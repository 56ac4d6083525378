#include "forms/ports/stackport.h"

UnitPort SplitStackPort(int32_t number) {
    if (number <= 0) {
        return {};
    }
    return {(number - 1) / kPortsPerUnit + 1, (number - 1) % kPortsPerUnit + 1};
}

int32_t JoinStackPort(UnitPort unitPort) {
    return (unitPort.unit - 1) * kPortsPerUnit + unitPort.port;
}
