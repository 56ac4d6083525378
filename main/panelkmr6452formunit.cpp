#include "main/panelkmr6452formunit.h"

#include "platform/ledshape.h"

#include <QCloseEvent>
#include <QPolygon>

TPanelKMR6452Form::TPanelKMR6452Form(QWidget* owner, QLabel* statusPanel)
    : TFrontPanelForm(owner, FrontModel::Kmr6452, statusPanel) {}

void TPanelKMR6452Form::ShapePortLeds() {
    const QPolygon apexUp({QPoint(3, 0), QPoint(0, 6), QPoint(6, 6)});
    const QPolygon apexDown({QPoint(0, 0), QPoint(6, 0), QPoint(3, 6)});
    for (int port = 1; port <= 52; ++port) {
        const QPolygon& triangle = port % 2 == 1 ? apexUp : apexDown;
        const std::string name = "Port" + std::to_string(port) + "LedPanel";
        for (const std::string& panelName : {name, name + "F"}) {
            if (QWidget* panel = Panel(panelName)) {
                SetPolygonMask(panel, triangle);
            }
        }
    }
}

void TPanelKMR6452Form::showEvent(QShowEvent* event) {
    ShapePortLeds();
    TFrontPanelForm::showEvent(event);
}

void TPanelKMR6452Form::closeEvent(QCloseEvent* event) {
    ReleaseLedRequest(true);
    TFrontPanelForm::closeEvent(event);
}
