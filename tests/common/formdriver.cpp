#include "tests/common/formdriver.h"

#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/common/waitfor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <QTest>

bool WaitIdle(const FeatureRequest* request, int milliseconds) {
    return WaitUntil([&] { return request->Busy == 0; }, milliseconds);
}

bool ClickRowOf(ReportListView* list, const QString& first) {
    list->Model()->Flush();
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == first) {
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return true;
        }
    }
    return false;
}

namespace {

// Whether the list shows some room below its last row.
bool RoomBelowRows(ReportListView* list) {
    const int rows = list->ItemCount();
    if (rows == 0) {
        return true;
    }
    const QRect last = list->visualRect(list->model()->index(rows - 1, 0));
    return last.isValid() && last.bottom() < list->viewport()->rect().bottom() - 4;
}

} // namespace

void ClickEmptyPart(ReportListView* list) {
    list->Model()->Flush();
    list->scrollToTop();
    // As a user would, the window is made taller until the rows leave room below them.
    for (int tries = 0; tries < 8 && !RoomBelowRows(list); ++tries) {
        QWidget* window = list->window();
        window->resize(window->width(), window->height() + 200);
        QCoreApplication::processEvents();
    }
    const QRect area = list->viewport()->rect();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.center().x(), area.bottom() - 2));
}

void TickPorts(TStackingPortUitForm* selector, const std::vector<int>& ports) {
    QWidget* sheet = selector->parentWidget();
    for (QWidget* above = sheet; above != nullptr; above = above->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(above)) {
            pages->setCurrentWidget(sheet);
            break;
        }
    }
    selector->UncheckAll();
    for (int port : ports) {
        QCheckBox* box = selector->PortBoxes[static_cast<std::size_t>(port - 1)];
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
}

std::vector<int> TickedPorts(const TStackingPortUitForm* selector) {
    std::vector<int> ports;
    for (std::size_t k = 0; k < selector->PortBoxes.size(); ++k) {
        if (selector->PortBoxes[k]->isChecked()) {
            ports.push_back(static_cast<int>(k) + 1);
        }
    }
    return ports;
}

std::vector<int> TickedPortsIn(const QWidget* window) {
    std::vector<int> ports;
    for (const TStackingPortUitForm* selector : window->findChildren<TStackingPortUitForm*>()) {
        const std::vector<int> ticked = TickedPorts(selector);
        ports.insert(ports.end(), ticked.begin(), ticked.end());
    }
    return ports;
}

int ShownBoxes(const TStackingPortUitForm* selector) {
    int shown = 0;
    for (const QCheckBox* box : selector->PortBoxes) {
        shown += box->isHidden() ? 0 : 1;
    }
    return shown;
}
