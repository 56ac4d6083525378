#pragma once

// Registers the egress profiles, rules and port groups, and the ingress and egress rule counters with the
// main window's dialog registry, by the class names the command catalogue gives them, so that their menu
// commands are wired.
void RegisterAclEgressDialogs();
