#pragma once

// Registers the CPU interface filter rules, packet content profiles and rules, the QoS maps, schedule groups
// and queue bandwidth with the main window's dialog registry, by the class names the command catalogue gives
// them, so that their menu commands are wired.
void RegisterAclQosDialogs();
