#include "framework/shownvalues.h"

#include "snmp/vksnmpvarlist.h"

#include <utility>

void ShownValues::TakeScalars(const VkSNMPVarList& list, const std::vector<int>& read) {
    if (scalars_.Instance != list.InstanceSuffix) {
        // Values of another instance tell nothing of this one.
        scalars_.Values.clear();
        scalars_.Instance = list.InstanceSuffix;
    }
    scalars_.Values.resize(static_cast<std::size_t>(list.Count()));
    for (int var : read) {
        if (var >= 0 && var < list.Count()) {
            scalars_.Values[static_cast<std::size_t>(var)] = list.Item(var).value;
        }
    }
}

void ShownValues::TakeRow(int row, std::string index, const VkSNMPVarList& list) {
    if (row < 0) {
        return;
    }
    const auto at = static_cast<std::size_t>(row);
    if (rows_.size() <= at) {
        rows_.resize(at + 1);
    }
    Read& taken = rows_[at];
    taken.Instance = std::move(index);
    taken.Values.assign(static_cast<std::size_t>(list.Count()), std::nullopt);
    for (int i = 0; i < list.Count(); ++i) {
        taken.Values[static_cast<std::size_t>(i)] = list.Item(i).value;
    }
}

ShownValues::Read* ShownValues::Scalars() {
    return scalars_.Values.empty() ? nullptr : &scalars_;
}

ShownValues::Read* ShownValues::Row(int row, int rowCount) {
    if (row < 0 || rowCount < 0 || rows_.size() != static_cast<std::size_t>(rowCount)) {
        return nullptr;
    }
    Read& read = rows_[static_cast<std::size_t>(row)];
    return read.Instance.empty() || read.Values.empty() ? nullptr : &read;
}
