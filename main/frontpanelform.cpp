#include "main/frontpanelform.h"

#include "main/frontpicture.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The picture of a model, drawn once per run.
const QPixmap& FrontPicture(const FrontPanelLayout& layout) {
    static const QPixmap picture6428 = QPixmap::fromImage(DrawFrontPicture(FrontLayout(FrontModel::Kmr6428)));
    static const QPixmap picture6452 = QPixmap::fromImage(DrawFrontPicture(FrontLayout(FrontModel::Kmr6452)));
    return layout.model == FrontModel::Kmr6428 ? picture6428 : picture6452;
}

} // namespace

TFrontPanelForm::TFrontPanelForm(QWidget* owner, FrontModel model, QLabel* statusPanel)
    : QWidget(owner), layout_(FrontLayout(model)), statusPanel_(statusPanel) {
    setObjectName(model == FrontModel::Kmr6428 ? "PanelKMR6428Form" : "PanelKMR6452Form");
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(layout_.width, layout_.height);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, layout_.width, layout_.height);
    Image1->setPixmap(FrontPicture(layout_));

    portspeedled = new QLabel(QStringLiteral("portspeedled"), this);
    portspeedled->setObjectName("portspeedled");
    portspeedled->move(112, 96);
    portspeedled->hide();

    for (const IndicatorPanel& p : layout_.panels) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromStdString(p.name));
        panel->setGeometry(p.left, p.top, p.width, p.height);
        panel->setVisible(p.visible);
        panels_.emplace(p.name, panel);
    }
}

TFrontPanelForm::~TFrontPanelForm() = default;

QWidget* TFrontPanelForm::Panel(std::string_view name) const {
    const auto it = panels_.find(name);
    return it == panels_.end() ? nullptr : it->second;
}
