#include "tests/forms_ports/portstest.h"

#include "framework/unitportgrid.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

void TickGridPorts(UnitPortGrid* grid, int unit, const std::vector<int>& ports) {
    for (QWidget* above = grid->parentWidget(); above != nullptr; above = above->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(above)) {
            pages->setCurrentWidget(grid);
            break;
        }
    }
    const std::vector<StackUnit>& units = grid->Units();
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].number == unit) {
            grid->UnitTabs()->setCurrentIndex(static_cast<int>(i));
            for (int port = 1; port <= units[i].ports; ++port) {
                grid->PortBox(unit, port)->setChecked(false);
            }
        }
    }
    for (int port : ports) {
        QCheckBox* box = grid->PortBox(unit, port);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
}

std::vector<int> GridTicked(const UnitPortGrid* grid, int unit) {
    std::vector<int> ticked;
    for (int port = 1; port <= 64; ++port) {
        const QCheckBox* box = grid->PortBox(unit, port);
        if (box != nullptr && box->isChecked()) {
            ticked.push_back(port);
        }
    }
    return ticked;
}

std::string At(const std::string& base, int column, const std::string& instance) {
    return base + "." + std::to_string(column) + "." + instance;
}
