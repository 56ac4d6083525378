#include "tests/common/formdriver.h"

#include "framework/featurerequest.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "tests/common/simswitch.h"
#include "tests/common/waitfor.h"

#include <gtest/gtest.h>
#include <memory>

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

void LoseAnswerToSet(const SimSwitch& sim, const std::vector<FeatureRequest*>& requests, int n) {
    const auto sets = std::make_shared<int>(0);
    for (FeatureRequest* request : requests) {
        request->Timeout = 100;
        request->Retries = 1;
        request->WriteHook = [&sim, sets, n](VkSNMPVarList&) {
            if (++*sets == n) {
                ASSERT_EQ(sim.Control({"--hold-sets", "1", "3000"}), 0);
            }
        };
    }
}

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

// The point at the bottom of the list's viewport, below its last row where the rows leave room.
QPoint BelowRows(const ReportListView* list) {
    const QRect area = list->viewport()->rect();
    return QPoint(area.center().x(), area.bottom() - 1);
}

} // namespace

void ClickEmptyPart(ReportListView* list) {
    // The last column reaches the list's right edge: the empty part is below the last row. The list is
    // scrolled to its end; where the rows still fill it, the window is made taller, as a user would. A
    // window as tall as its screen allows keeps its height: there the list itself is made taller, and
    // the dialog's body scrolls.
    list->Model()->Flush();
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    for (int tries = 0; tries < 8 && list->RowAt(BelowRows(list)) >= 0; ++tries) {
        QWidget* window = list->window();
        const int height = window->height();
        window->resize(window->width(), height + 200);
        QCoreApplication::processEvents();
        if (window->height() <= height) {
            list->setMinimumHeight(list->height() + 200);
            QCoreApplication::processEvents();
        }
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    }
    if (list->RowAt(BelowRows(list)) >= 0) {
        ADD_FAILURE() << "the rows of " << list->objectName().toStdString() << " leave no empty part";
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, BelowRows(list));
}

namespace {

// Shows the tab the selector stands on, where it stands on one.
void ShowTabOf(TStackingPortUitForm* selector) {
    QWidget* sheet = selector->parentWidget();
    for (QWidget* above = sheet; above != nullptr; above = above->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(above)) {
            pages->setCurrentWidget(sheet);
            break;
        }
    }
}

// Whether the widget is what a scroll area scrolls.
bool IsScrolledContent(const QWidget* widget) {
    const QWidget* viewport = widget->parentWidget();
    const auto* area =
        viewport != nullptr ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    return area != nullptr && area->viewport() == viewport;
}

} // namespace

void TickPorts(TStackingPortUitForm* selector, const std::vector<int>& ports) {
    ShowTabOf(selector);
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

std::vector<int> PortsOutOfView(TStackingPortUitForm* selector) {
    ShowTabOf(selector);
    QCoreApplication::processEvents();
    std::vector<int> ports;
    for (std::size_t k = 0; k < selector->PortBoxes.size(); ++k) {
        const QCheckBox* box = selector->PortBoxes[k];
        // A box of another unit's page counts when that page is shown.
        if (box->isHidden() || !box->parentWidget()->isVisible()) {
            continue;
        }
        // Whole inside each widget around it, up to the window; the content of a scrolled area around the
        // selector (a dialog's body on a small screen) counts whole: the user scrolls to what it shows.
        bool whole = true;
        for (const QWidget* above = box->parentWidget(); whole && above != nullptr;
             above = above->isWindow() || (IsScrolledContent(above) && !selector->isAncestorOf(above))
                         ? nullptr
                         : above->parentWidget()) {
            whole = above->rect().contains(QRect(box->mapTo(above, QPoint(0, 0)), box->size()));
        }
        if (!whole) {
            ports.push_back(static_cast<int>(k % TStackingPortUitForm::kPortsPerUnit) + 1);
        }
    }
    return ports;
}
