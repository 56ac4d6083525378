#pragma once

#include "main/commandcatalogue.h"
#include "snmp/vkeditconstraint.h"

#include <span>
#include <string_view>

class QWidget;
class TSNMPEditorPanel;

// The changes a command makes to its generic view once the view is built: the adjustments of its
// panels (input rules, Tags, buttons, edit widths, fonts) and the size steps of its dialog.

// The check function a command names for an input rule, or an empty function for an unknown name.
VkEditConstraint::CheckFunction FindCheckFunction(std::string_view name);

// Applies the panel's adjustments in catalogue order. An adjustment of a row the panel does not have
// (the empty view of a per-model command on another device) is left out; list adjustments on an editor
// panel are refused with the application exception, as is an unknown check function.
void ApplyPanelAdjustments(const PanelSpec& spec, TSNMPEditorPanel& panel, double uiScale);

// Applies the dialog's size steps in order; scaled amounts are multiplied by uiScale and truncated
// toward zero.
void ApplySizeSteps(std::span<const SizeStep> steps, QWidget& dialog, double uiScale);
