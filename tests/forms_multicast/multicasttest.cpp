#include "tests/forms_multicast/multicasttest.h"

#include "framework/portlistcodec.h"
#include "framework/unitportgrid.h"
#include "snmp/vkhexform.h"

#include <algorithm>

#include <QCheckBox>

std::string PortListHex(const std::vector<int>& ports, std::size_t octets) {
    std::vector<bool> bits(octets * 8, false);
    for (int port : ports) {
        bits[static_cast<std::size_t>(port - 1)] = true;
    }
    return OctetsToHex(EncodePortBits(std::string(octets, '\0'), bits));
}

std::vector<int> TickedGridPorts(const UnitPortGrid* grid, int unit) {
    std::vector<int> ticked;
    for (int port = 1; port <= 64; ++port) {
        const QCheckBox* box = grid->PortBox(unit, port);
        if (box != nullptr && box->isChecked()) {
            ticked.push_back(port);
        }
    }
    return ticked;
}

void TickGridPorts(UnitPortGrid* grid, const std::vector<int>& ports, int unit) {
    for (int port = 1; port <= 64; ++port) {
        QCheckBox* box = grid->PortBox(unit, port);
        const bool wanted = std::find(ports.begin(), ports.end(), port) != ports.end();
        if (box != nullptr && box->isChecked() != wanted) {
            box->click();
        }
    }
}
