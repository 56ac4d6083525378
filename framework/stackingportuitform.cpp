#include "framework/stackingportuitform.h"

#include "framework/formcontrols.h"
#include "platform/asciitext.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

void FillWith(QWidget* parent, QWidget* child) {
    auto* layout = qobject_cast<QVBoxLayout*>(parent->layout());
    if (layout == nullptr) {
        layout = new QVBoxLayout(parent);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(child);
}

std::optional<int> UnitNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

TStackingPortUitForm::TStackingPortUitForm(QWidget* owner) : QWidget(owner) {
    setObjectName("StackingPortUitForm");
    MarkAsEmbeddedForm(this);
    QFont small = font();
    small.setPointSize(kFontPointSize);
    setFont(small);
    resize(kDesignSize);
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName("UnitPageControl");
    UnitPageControl->tabBar()->hide();
    // Its tabs are never shown: neither the page control nor its hidden tab bar is a stop of Tab (the
    // page control would hand the focus to the hidden bar, where Tab goes no further).
    UnitPageControl->setFocusPolicy(Qt::NoFocus);
    UnitPageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
    FillWith(this, UnitPageControl);
}

TStackingPortUitForm::~TStackingPortUitForm() = default;

QRect TStackingPortUitForm::PortBoxGeometry(int k, int columns, int boxHeight) {
    const int s = kFontPointSize;
    const int captionLength = static_cast<int>(std::to_string(k + 1).size());
    return QRect((k % columns) * s * 5 + 20, (k / columns) * boxHeight + 4, captionLength * s + 3 * s,
                 boxHeight);
}

void TStackingPortUitForm::AddUnitPage(const std::string& caption, int /*firstPort*/, int count, int columns,
                                       bool bare) {
    if (bare) {
        UnitPageControl->hide();
        ScrollBox = new QScrollArea(this);
        ScrollBox->setFocusPolicy(Qt::NoFocus);
        FillWith(this, ScrollBox);
        return;
    }
    auto* sheet = new QWidget;
    const int index = UnitPageControl->addTab(sheet, ToWidgetText(caption));
    UnitSheets.push_back(sheet);
    ScrollBox = new QScrollArea(sheet);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // Tab goes from port box to port box, never to the pane that holds them (it scrolls to the box).
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    FillWith(sheet, ScrollBox);
    UnitGrid grid{ScrollBox,
                  new QWidget,
                  std::max(columns, 1),
                  PortBoxes.size(),
                  static_cast<std::size_t>(std::max(count, 0)),
                  std::max(columns, 1)};
    for (int k = 0; k < count; ++k) {
        auto* box = new QCheckBox(QString::number(k + 1), grid.area);
        box->setObjectName(QStringLiteral("PortBox%1").arg(static_cast<int>(PortBoxes.size()) + 1));
        box->setVisible(false);
        PortBoxes.push_back(box);
    }
    ScrollBox->setWidget(grid.area);
    ScrollBox->viewport()->installEventFilter(this);
    UnitPageControl->setTabVisible(index, false);
    grids_.push_back(grid);
    LayOutGrid(grids_.back());
}

int TStackingPortUitForm::ColumnPitch(const UnitGrid& grid) const {
    int pitch = kFontPointSize * 5;
    for (std::size_t k = 0; k < grid.count; ++k) {
        pitch = std::max(pitch, PortBoxes[grid.first + k]->sizeHint().width());
    }
    return pitch;
}

void TStackingPortUitForm::LayOutGrid(UnitGrid& grid) {
    const int pitch = ColumnPitch(grid);
    const QRect design = PortBoxGeometry(0, grid.columns, 0);
    int columns = grid.columns;
    if (grid.scroll->isVisible()) {
        // The pane's width decides; the first column keeps its design margin at the left.
        const int fit = (grid.scroll->viewport()->width() - design.left()) / pitch;
        columns = std::clamp(fit, 1, grid.columns);
    }
    int bottom = 0;
    for (std::size_t k = 0; k < grid.count; ++k) {
        QCheckBox* box = PortBoxes[grid.first + k];
        const int height = box->sizeHint().height();
        const QRect place = PortBoxGeometry(static_cast<int>(k), columns, height);
        const int column = static_cast<int>(k) % columns;
        box->setGeometry(design.left() + column * pitch, place.top(),
                         std::max(place.width(), box->sizeHint().width()), height);
        if (!box->isHidden()) {
            bottom = std::max(bottom, place.bottom() + 1);
        }
    }
    // The design's margins: 20 pixels left of the first column and 8 below the last shown row.
    grid.area->resize(design.left() + columns * pitch, bottom + kBottomMargin);
    const int heightBefore = ShownRowsHeight(grid);
    grid.shownColumns = columns;
    if (ShownRowsHeight(grid) != heightBefore) {
        updateGeometry();
    }
}

int TStackingPortUitForm::ShownRowsHeight(const UnitGrid& grid) const {
    std::size_t shown = 0;
    int boxHeight = 0;
    for (std::size_t k = 0; k < grid.count; ++k) {
        const QCheckBox* box = PortBoxes[grid.first + k];
        shown += box->isHidden() ? 0 : 1;
        boxHeight = std::max(boxHeight, box->sizeHint().height());
    }
    const auto columns = static_cast<std::size_t>(std::max(grid.shownColumns, 1));
    const int rows = static_cast<int>((shown + columns - 1) / columns);
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return PortBoxGeometry(0, grid.columns, 0).top() + rows * boxHeight + kBottomMargin + frame;
}

bool TStackingPortUitForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        for (UnitGrid& grid : grids_) {
            if (grid.scroll->viewport() == watched) {
                LayOutGrid(grid);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

int TStackingPortUitForm::ColumnsShown(int unit) const {
    if (unit < 1 || unit > static_cast<int>(grids_.size())) {
        return 0;
    }
    const UnitGrid& grid = grids_[static_cast<std::size_t>(unit - 1)];
    if (grid.count < 2) {
        return static_cast<int>(grid.count);
    }
    // The boxes of the first row share its top.
    int columns = 1;
    while (static_cast<std::size_t>(columns) < grid.count &&
           PortBoxes[grid.first + static_cast<std::size_t>(columns)]->y() == PortBoxes[grid.first]->y()) {
        ++columns;
    }
    return columns;
}

QSize TStackingPortUitForm::sizeHint() const {
    // The design's width, or the full columns where their captions need more; the height of the shown
    // rows in the columns shown, so that a pane asks for no empty rows.
    QSize size(kDesignSize.width(), 0);
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    for (const UnitGrid& grid : grids_) {
        const QRect design = PortBoxGeometry(0, grid.columns, 0);
        size.setWidth(std::max(size.width(), design.left() + grid.columns * ColumnPitch(grid) +
                                                 grid.scroll->verticalScrollBar()->sizeHint().width() +
                                                 frame));
        size.setHeight(std::max(size.height(), ShownRowsHeight(grid)));
    }
    return grids_.empty() ? kDesignSize : size;
}

QSize TStackingPortUitForm::minimumSizeHint() const {
    QSize size = QWidget::minimumSizeHint();
    for (const UnitGrid& grid : grids_) {
        size.setHeight(std::max(size.height(), ShownRowsHeight(grid)));
    }
    return size;
}

void TStackingPortUitForm::ShowUnitPorts(std::string_view unitText, std::string_view suffix,
                                         int /*firstPort*/, int count, int /*columns*/) {
    const std::optional<int> unit = UnitNumber(unitText);
    if (!unit || *unit < 1 || *unit > static_cast<int>(UnitSheets.size())) {
        return;
    }
    const int index = *unit - 1;
    UnitPageControl->setTabText(index,
                                UnitPageControl->tabText(index) + QStringLiteral(" ") + ToWidgetText(suffix));
    UnitPageControl->setTabVisible(index, true);
    const std::size_t first = static_cast<std::size_t>(index) * kPortsPerUnit;
    if (count < 0 || count > kPortsPerUnit || first + static_cast<std::size_t>(count) > PortBoxes.size()) {
        return;
    }
    for (int k = 0; k < count; ++k) {
        PortBoxes[first + static_cast<std::size_t>(k)]->setVisible(true);
    }
    if (static_cast<std::size_t>(index) < grids_.size()) {
        LayOutGrid(grids_[static_cast<std::size_t>(index)]);
    }
}

void TStackingPortUitForm::UncheckAll() {
    for (QCheckBox* box : PortBoxes) {
        box->setChecked(false);
    }
}

void TStackingPortUitForm::CheckAll() {
    for (QCheckBox* box : PortBoxes) {
        box->setChecked(true);
    }
}

void TStackingPortUitForm::EnableAll() {
    for (QCheckBox* box : PortBoxes) {
        box->setEnabled(true);
    }
}

void TStackingPortUitForm::DisableAll() {
    for (QCheckBox* box : PortBoxes) {
        box->setEnabled(false);
    }
}

int TStackingPortUitForm::CountChecked() const {
    const std::size_t first = std::min<std::size_t>(PortBoxes.size(), kPortsPerUnit);
    return static_cast<int>(std::count_if(PortBoxes.begin(),
                                          PortBoxes.begin() + static_cast<std::ptrdiff_t>(first),
                                          [](const QCheckBox* box) { return box->isChecked(); }));
}

QString TStackingPortUitForm::UnitCaption(int unit) const {
    return unit >= 1 && unit <= UnitPageControl->count() ? UnitPageControl->tabText(unit - 1) : QString();
}

bool TStackingPortUitForm::UnitShown(int unit) const {
    return unit >= 1 && unit <= UnitPageControl->count() && UnitPageControl->isTabVisible(unit - 1);
}

std::string MakePortIndexList() {
    std::string list;
    for (int k = 0; k < TStackingPortUitForm::kPortsPerUnit; ++k) {
        list += k == 0 ? "" : ",";
        list += std::to_string(k);
    }
    return list;
}

void EmbedPortSelector(TStackingPortUitForm* selector, QWidget* sheet, int columns) {
    selector->setParent(sheet);
    FillWith(sheet, selector);
    selector->show();
    selector->AddUnitPage("Unit1", 1, TStackingPortUitForm::kPortsPerUnit, columns, false);
    selector->ShowUnitPorts("1", ModelName, 1, GetModelPortCount(ModelName), columns);
}

QWidget* AddPortSelectorPage(const QString& caption, TStackingPortUitForm* selector,
                             QTabWidget* pageControl) {
    auto* sheet = new QWidget(pageControl);
    pageControl->addTab(sheet, caption);
    EmbedPortSelector(selector, sheet);
    return sheet;
}

#include "moc_stackingportuitform.cpp"
