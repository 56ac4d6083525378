#include "main/dialogregistry.h"

#include <map>

namespace {

template <typename Value>
std::map<std::string, Value, std::less<>>& Registry() {
    static std::map<std::string, Value, std::less<>> registry;
    return registry;
}

template <typename Value>
Value Find(std::string_view name) {
    const auto& registry = Registry<Value>();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

} // namespace

void RegisterFeatureDialog(std::string_view className, FeatureDialogFactory factory) {
    Registry<FeatureDialogFactory>()[std::string(className)] = factory;
}

void RegisterDdmDialog(std::string_view functionName, DdmDialogFunction function) {
    Registry<DdmDialogFunction>()[std::string(functionName)] = function;
}

FeatureDialogFactory FindFeatureDialog(std::string_view className) {
    return Find<FeatureDialogFactory>(className);
}

DdmDialogFunction FindDdmDialog(std::string_view functionName) {
    return Find<DdmDialogFunction>(functionName);
}

bool IsWired(const CommandRow& row) {
    switch (row.kind) {
    case CommandKind::FeatureDialog:
        return FindFeatureDialog(row.dialog.className) != nullptr;
    case CommandKind::DdmDialog:
        return FindDdmDialog(row.ddmFunction) != nullptr;
    default:
        return true;
    }
}
