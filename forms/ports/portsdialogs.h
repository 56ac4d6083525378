#pragma once

// Registers the link aggregation, mirroring, LLDP, the live port counter chart and the optical transceiver
// (DDM) views with the main window's dialog registry, by the class names the command catalogue gives them, so
// that their menu commands are wired.
void RegisterPortDialogs();
