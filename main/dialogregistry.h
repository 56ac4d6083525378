#pragma once

#include "main/commandcatalogue.h"

#include <string>
#include <string_view>

#include <QDialog>

class QWidget;

// The purpose-built dialogs and the DDM dialog functions live in the forms libraries, which sit above
// this one; each registers here, by the name the catalogue gives it, so that the menu commands reach it
// without this library depending on the forms. A command whose dialog is not registered is not wired.

// Constructs the dialog with that owner (and the catalogue's constructor argument, where it has one).
using FeatureDialogFactory = QDialog* (*)(QWidget* owner, const FeatureDialogSpec& spec);
// Builds, shows and frees its own dialog.
using DdmDialogFunction = void (*)(const std::string& deviceAddress, double uiScale);
// Sets a process-wide value that a dialog reads when it is constructed (such as ProxyGroupFamily).
using PresetSetter = void (*)(int value);

// A name registered again with the same function is left as it is; with another function the
// registration raises AppException, since one dialog would silently replace another.
void RegisterFeatureDialog(std::string_view className, FeatureDialogFactory factory);
void RegisterDdmDialog(std::string_view functionName, DdmDialogFunction function);
void RegisterPreset(std::string_view presetName, PresetSetter setter);

// The registered factory, function or setter, or null.
FeatureDialogFactory FindFeatureDialog(std::string_view className);
DdmDialogFunction FindDdmDialog(std::string_view functionName);
PresetSetter FindPreset(std::string_view presetName);

// Whether the command has all it needs to run: a feature-dialog command once its dialog (and the preset
// it sets before construction, where it has one) is registered, a DDM command once its function is;
// every other command always.
bool IsWired(const CommandRow& row);

// The dialog a command keeps under a global name while it is shown (such as "TimeRangeForm"), so that
// the dialogs it opens reach it; null when none is shown. The name is the catalogue's global.
QDialog* DialogGlobal(std::string_view name);

template <typename Form>
Form* DialogGlobalAs(std::string_view name) {
    return qobject_cast<Form*>(DialogGlobal(name));
}

// Keeps a dialog under its global name while a command runs: Keep sets the name, and the guard's end
// clears it, on every path out of the command. The name holds a guarded pointer, so it never names a
// dialog that is gone, even where the command leaves the name set. A null name keeps nothing.
class ScopedDialogGlobal {
public:
    explicit ScopedDialogGlobal(const char* name, bool clearAtEnd = true);
    ~ScopedDialogGlobal();
    ScopedDialogGlobal(const ScopedDialogGlobal&) = delete;
    ScopedDialogGlobal& operator=(const ScopedDialogGlobal&) = delete;

    void Keep(QDialog* dialog);

private:
    const char* name_;
    bool clearAtEnd_;
};
