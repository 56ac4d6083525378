#include "tests/common/formdriver.h"

#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/common/waitfor.h"

#include <QCheckBox>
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

void ClickEmptyPart(ReportListView* list) {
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

int ShownBoxes(const TStackingPortUitForm* selector) {
    int shown = 0;
    for (const QCheckBox* box : selector->PortBoxes) {
        shown += box->isHidden() ? 0 : 1;
    }
    return shown;
}
