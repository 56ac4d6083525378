#include "snmp/sessionports.h"

#include "platform/asciitext.h"
#include "platform/reportlistview.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>

namespace {

std::optional<int> UnitNumber(const QString& text) {
    const std::string digits = FromWidgetText(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

// The column of the unit table captioned with that variable's label, or -1.
int ColumnCaptioned(const ReportListView& list, const char* caption) {
    for (int c = 0; c < list.ColumnCount(); ++c) {
        if (list.ColumnCaption(c) == QLatin1String(caption)) {
            return c;
        }
    }
    return -1;
}

} // namespace

bool StackingEnabled() {
    const std::string mode = MainWindow.ST_StackMode ? LabelBytes(MainWindow.ST_StackMode) : StackingMode;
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

std::vector<StackUnit> SessionStackUnits(std::string* readFailure, bool startRead) {
    if (!StackingEnabled()) {
        return {StackUnit{1, ModelName, GetModelPortCount(ModelName)}};
    }
    std::vector<StackUnit> units;
    const ReportListView* list = MainWindow.UnitListView;
    if (list == nullptr) {
        return units;
    }
    if (list->ItemCount() == 0) {
        if (startRead && MainWindow.UnitTableRequest != nullptr) {
            try {
                MainWindow.UnitTableRequest->Get();
            } catch (const std::exception& e) {
                if (readFailure != nullptr) {
                    *readFailure = e.what();
                }
            }
        }
        return units;
    }
    // The unit ID is the row's caption; the other columns are found by the labels of their variables.
    const int moduleColumn = ColumnCaptioned(*list, "Module Name");
    const int existColumn = ColumnCaptioned(*list, "Exist State");
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (existColumn >= 0 && list->ItemText(row, existColumn) == QLatin1String("no-exist")) {
            continue;
        }
        const std::optional<int> number = UnitNumber(list->ItemText(row, 0));
        if (!number) {
            continue;
        }
        const std::string module = moduleColumn >= 0 ? FromWidgetText(list->ItemText(row, moduleColumn)) : "";
        units.push_back({*number, module, GetModelPortCount(module)});
    }
    return units;
}

NumberSpans SessionPortSpans() {
    NumberSpans spans;
    for (const StackUnit& unit : SessionStackUnits(nullptr, false)) {
        if (unit.number < 1 || unit.ports <= 0) {
            continue;
        }
        const int64_t first = int64_t{unit.number - 1} * kPortsPerStackUnit;
        spans.emplace_back(first + 1, first + std::min(unit.ports, kPortsPerStackUnit));
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}
