#pragma once

#include <string>

// The optical transceivers' diagnostics (DDM) in generic dialogs: the trap and log settings (an editor),
// and the measured values, the thresholds, the actions on a crossed threshold and the per-port DDM switch
// (lists of the rows the switch keeps, without Add or Delete, 450 pixels high times the scale). Each
// function is handed the switch address for the caption and the scale of the main window; it builds,
// shows and frees its dialog.
void ShowDdmSettingsDialog(const std::string& deviceAddress, double uiScale);
void ShowDdmStatusTable(const std::string& deviceAddress, double uiScale);
void ShowDdmThresholdTable(const std::string& deviceAddress, double uiScale);
void ShowDdmActionTable(const std::string& deviceAddress, double uiScale);
void ShowDdmPortTable(const std::string& deviceAddress, double uiScale);

// Registers the five with the main window's dialog registry, by the names the command catalogue gives.
void RegisterDdmDialogs();
