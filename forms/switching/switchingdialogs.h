#pragma once

// Registers the voice and Private VLANs, ERPS rings, spanning tree, the 802.1p bridge and MAC control with
// the main window's dialog registry, by the class names the command catalogue gives them, so that their menu
// commands are wired.
void RegisterSwitchingDialogs();
