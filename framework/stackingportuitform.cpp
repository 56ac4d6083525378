#include "framework/stackingportuitform.h"

#include "framework/formcontrols.h"
#include "platform/asciitext.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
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
    resize(543, 252);
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName("UnitPageControl");
    UnitPageControl->tabBar()->hide();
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
        FillWith(this, ScrollBox);
        return;
    }
    auto* sheet = new QWidget;
    const int index = UnitPageControl->addTab(sheet, ToWidgetText(caption));
    UnitSheets.push_back(sheet);
    ScrollBox = new QScrollArea(sheet);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    FillWith(sheet, ScrollBox);
    auto* area = new QWidget;
    columns = std::max(columns, 1);
    int bottom = 0;
    for (int k = 0; k < count; ++k) {
        auto* box = new QCheckBox(QString::number(k + 1), area);
        box->setObjectName(QStringLiteral("PortBox%1").arg(static_cast<int>(PortBoxes.size()) + 1));
        const QRect place = PortBoxGeometry(k, columns, box->sizeHint().height());
        box->setGeometry(place);
        box->setVisible(false);
        bottom = std::max(bottom, place.bottom());
        PortBoxes.push_back(box);
    }
    area->resize(columns * TStackingPortUitForm::kFontPointSize * 5 + 40, bottom + 8);
    ScrollBox->setWidget(area);
    UnitPageControl->setTabVisible(index, false);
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

bool StackingEnabled() {
    const std::string mode =
        MainWindow.ST_StackMode ? LabelBytes(MainWindow.ST_StackMode) : StackingMode;
    return mode == "enabled";
}

int32_t GetModelPortCount(std::string_view modelName) {
    const bool stacked = StackingEnabled();
    if (EqualsNoCase(modelName, kModel28Name) || EqualsNoCase(modelName, "KMR-6400-28DC")) {
        return stacked ? 26 : 28;
    }
    if (EqualsNoCase(modelName, kModel52Name)) {
        return 52;
    }
    return 0;
}

std::string MakePortIndexList() {
    std::string list;
    for (int k = 0; k < TStackingPortUitForm::kPortsPerUnit; ++k) {
        list += (k == 0 ? "" : ",") + std::to_string(k);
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
