#include "main/dialogregistry.h"

#include "platform/appexception.h"

#include <map>

#include <QDialog>
#include <QPointer>

namespace {

template <typename Value>
std::map<std::string, Value, std::less<>>& RegistryOf() {
    static std::map<std::string, Value, std::less<>> registry;
    return registry;
}

template <typename Value>
Value Find(std::string_view name) {
    const auto& registry = RegistryOf<Value>();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

// Registers the value under the name. Registering the same value again changes nothing (a library's
// table may be registered more than once); another value under a name already taken is a programming
// error that would otherwise let one dialog silently replace another.
template <typename Value>
void Register(std::string_view what, std::string_view name, Value value) {
    const auto [it, inserted] = RegistryOf<Value>().try_emplace(std::string(name), value);
    if (!inserted && it->second != value) {
        throw AppException(std::string(what) + " \"" + std::string(name) +
                           "\" is registered twice, with different functions");
    }
}

std::map<std::string, QPointer<QDialog>, std::less<>>& Globals() {
    static std::map<std::string, QPointer<QDialog>, std::less<>> globals;
    return globals;
}

} // namespace

void RegisterFeatureDialog(std::string_view className, FeatureDialogFactory factory) {
    Register("Feature dialog", className, factory);
}

void RegisterDdmDialog(std::string_view functionName, DdmDialogFunction function) {
    Register("DDM dialog", functionName, function);
}

void RegisterPreset(std::string_view presetName, PresetSetter setter) {
    Register("Preset", presetName, setter);
}

FeatureDialogFactory FindFeatureDialog(std::string_view className) {
    return Find<FeatureDialogFactory>(className);
}

DdmDialogFunction FindDdmDialog(std::string_view functionName) {
    return Find<DdmDialogFunction>(functionName);
}

PresetSetter FindPreset(std::string_view presetName) {
    return Find<PresetSetter>(presetName);
}

bool IsWired(const CommandRow& row) {
    switch (row.kind) {
    case CommandKind::FeatureDialog:
        return FindFeatureDialog(row.dialog.className) != nullptr &&
               (row.dialog.presetName == nullptr || FindPreset(row.dialog.presetName) != nullptr);
    case CommandKind::DdmDialog:
        return FindDdmDialog(row.ddmFunction) != nullptr;
    default:
        return true;
    }
}

QDialog* DialogGlobal(std::string_view name) {
    const auto& globals = Globals();
    const auto it = globals.find(name);
    return it == globals.end() ? nullptr : it->second.data();
}

ScopedDialogGlobal::ScopedDialogGlobal(const char* name, bool clearAtEnd)
    : name_(name), clearAtEnd_(clearAtEnd) {}

void ScopedDialogGlobal::Keep(QDialog* dialog) {
    if (name_ != nullptr) {
        Globals()[name_] = dialog;
    }
}

ScopedDialogGlobal::~ScopedDialogGlobal() {
    if (name_ != nullptr && clearAtEnd_) {
        auto& globals = Globals();
        if (const auto it = globals.find(std::string_view(name_)); it != globals.end()) {
            globals.erase(it);
        }
    }
}
