#include "framework/unitportgrid.h"

#include "framework/portlistcodec.h"
#include "framework/stackingportuitform.h"
#include "framework/tabchain.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkoctetform.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

#include <QCheckBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kPortsPerUnit = TStackingPortUitForm::kPortsPerUnit;
constexpr int kColumns = 12;

// The octets of a port-list value text; none for a placeholder or a text that holds no octets.
std::string PortListOctets(const std::string& text, int32_t syntax) {
    if (text.empty() || text == "(NOTDONE)" || text == "(NULL)") {
        return std::string();
    }
    try {
        return ValueTextToOctets(text, syntax);
    } catch (const std::exception&) {
        return std::string();
    }
}

} // namespace

UnitPortGrid::UnitPortGrid(QWidget* parent) : UnitPortGrid(parent, {}, StackingEnabled()) {
    const bool tableWasEmpty =
        StackingEnabled() && MainWindow.UnitListView != nullptr && MainWindow.UnitListView->ItemCount() == 0;
    Build(SessionStackUnits(&readFailure_));
    if (tableWasEmpty && readFailure_.empty() && MainWindow.UnitTableRequest != nullptr) {
        unitWait_ = new QTimer(this);
        unitWait_->setInterval(kUnitTablePollMs);
        connect(unitWait_, &QTimer::timeout, this, [this] { TakeUnitsWhenRead(); });
        unitWait_->start();
    }
}

bool UnitPortGrid::WaitsForUnits() const {
    return unitWait_ != nullptr && unitWait_->isActive();
}

void UnitPortGrid::TakeUnitsWhenRead() {
    const VkSNMPRequest2Edits* request = MainWindow.UnitTableRequest;
    if (request != nullptr && request->Busy != 0) {
        return;
    }
    unitWait_->stop();
    if (request == nullptr) {
        return;
    }
    Build(SessionStackUnits(nullptr, false));
    ShowPortList(shown_);
}

UnitPortGrid::UnitPortGrid(QWidget* parent, const std::vector<StackUnit>& units, bool stacked)
    : QWidget(parent), positions_(stacked ? kMaxUnits * kPortsPerUnit : kPortsPerUnit) {
    setObjectName("UnitPortGrid");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("UnitTabs");
    // Every unit's tab shows its whole caption: the grid is as wide as its tabs need (a stack of eight
    // units widens its dialog), never scrolled through them or elided.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    layout->addWidget(tabs_);
    Build(units);
}

void UnitPortGrid::Build(const std::vector<StackUnit>& units) {
    for (const StackUnit& unit : units) {
        const bool known = std::any_of(units_.begin(), units_.end(),
                                       [&](const StackUnit& u) { return u.number == unit.number; });
        if (unit.number >= 1 && unit.number <= kMaxUnits && !known) {
            units_.push_back(unit);
        }
    }
    std::sort(units_.begin(), units_.end(),
              [](const StackUnit& a, const StackUnit& b) { return a.number < b.number; });
    for (StackUnit& unit : units_) {
        unit.ports = std::clamp(unit.ports, 0, kPortsPerUnit);
        // Each unit is a one-page selector, so that its boxes look and size as the selector's do.
        auto* selector = new TStackingPortUitForm(tabs_);
        selector->AddUnitPage("Unit" + std::to_string(unit.number), (unit.number - 1) * kPortsPerUnit + 1,
                              kPortsPerUnit, kColumns, false);
        selector->ShowUnitPorts("1", unit.moduleName, (unit.number - 1) * kPortsPerUnit + 1, unit.ports,
                                kColumns);
        tabs_->addTab(selector, selector->UnitCaption(1));
        selectors_.push_back(selector);
        if (displayOnly_) {
            selector->DisableAll();
        }
    }
    // The units' boxes follow the unit tabs, also those of units the grid learns of after its dialog was
    // made (and so after the dialog's buttons).
    std::vector<QWidget*> reading{tabs_->tabBar()};
    reading.insert(reading.end(), selectors_.begin(), selectors_.end());
    ChainInTabOrder(reading);
}

void UnitPortGrid::SetDisplayOnly(bool displayOnly) {
    displayOnly_ = displayOnly;
    for (TStackingPortUitForm* selector : selectors_) {
        displayOnly ? selector->DisableAll() : selector->EnableAll();
    }
}

QCheckBox* UnitPortGrid::PortBox(int unit, int port) const {
    for (std::size_t k = 0; k < units_.size(); ++k) {
        if (units_[k].number == unit && port >= 1 && port <= units_[k].ports) {
            return selectors_[k]->PortBoxes[static_cast<std::size_t>(port - 1)];
        }
    }
    return nullptr;
}

void UnitPortGrid::ShowPortList(std::string_view octets) {
    const std::vector<bool> bits = DecodePortBits(octets, static_cast<std::size_t>(positions_));
    // The octets may be the ones kept here: they are decoded before they are replaced.
    shown_.assign(octets.data(), octets.size());
    for (std::size_t k = 0; k < units_.size(); ++k) {
        const int first = (units_[k].number - 1) * kPortsPerUnit;
        for (int p = 0; p < units_[k].ports && first + p < positions_; ++p) {
            selectors_[k]->PortBoxes[static_cast<std::size_t>(p)]->setChecked(
                bits[static_cast<std::size_t>(first + p)]);
        }
    }
}

std::string UnitPortGrid::PortList(std::string_view kept) const {
    std::vector<bool> bits = DecodePortBits(kept, static_cast<std::size_t>(positions_));
    for (std::size_t k = 0; k < units_.size(); ++k) {
        const int first = (units_[k].number - 1) * kPortsPerUnit;
        for (int p = 0; p < units_[k].ports && first + p < positions_; ++p) {
            bits[static_cast<std::size_t>(first + p)] =
                selectors_[k]->PortBoxes[static_cast<std::size_t>(p)]->isChecked();
        }
    }
    return EncodePortBits(kept, bits);
}

void UnitPortGrid::UncheckAll() {
    for (TStackingPortUitForm* selector : selectors_) {
        selector->UncheckAll();
    }
}

void BindUnitPortGrid(VkSNMPRequest2Edits& request, int i, UnitPortGrid* grid) {
    const int32_t syntax = request.VarList.Item(i).syntax;
    // The octets shown last: what a scalar's write keeps beyond the grid.
    auto shown = std::make_shared<std::string>();
    QPointer<UnitPortGrid> guard(grid);
    VkSNMPRequest2Edits* owner = &request;
    request.BindValue(
        i, grid,
        [guard, syntax, shown](const std::string& text) {
            *shown = PortListOctets(text, syntax);
            if (guard) {
                guard->ShowPortList(*shown);
            }
        },
        [guard, syntax, shown, owner, i] {
            // When the write is prepared the variable holds the selected row's value, or nothing for a new
            // row or a scalar.
            const std::string& current = owner->VarList.Item(i).value;
            const std::string kept = !current.empty()  ? PortListOctets(current, syntax)
                                     : owner->ListView ? std::string()
                                                       : *shown;
            return OctetsToValueText(guard ? guard->PortList(kept) : kept, syntax);
        });
}

#include "moc_unitportgrid.cpp"
