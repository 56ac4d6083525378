#pragma once

#include "main/commandcatalogue.h"

#include <string>
#include <string_view>

class QDialog;
class QWidget;

// The purpose-built dialogs and the DDM dialog functions live in the forms libraries, which sit above
// this one; each registers here, by the name the catalogue gives it, so that the menu commands reach it
// without this library depending on the forms. A command whose dialog is not registered is not wired.

// Constructs the dialog with that owner (and the catalogue's constructor argument, where it has one).
using FeatureDialogFactory = QDialog* (*)(QWidget* owner, const FeatureDialogSpec& spec);
// Builds, shows and frees its own dialog.
using DdmDialogFunction = void (*)(const std::string& deviceAddress, double uiScale);

void RegisterFeatureDialog(std::string_view className, FeatureDialogFactory factory);
void RegisterDdmDialog(std::string_view functionName, DdmDialogFunction function);

// The registered factory or function, or null.
FeatureDialogFactory FindFeatureDialog(std::string_view className);
DdmDialogFunction FindDdmDialog(std::string_view functionName);

// Whether the command has all it needs to run: a feature-dialog or DDM command once its dialog is
// registered; every other command always.
bool IsWired(const CommandRow& row);
