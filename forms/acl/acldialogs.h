#pragma once

// Registers the ingress Ethernet, IPv4 and IPv6 profiles and their rules with the main window's dialog
// registry, by the class names the command catalogue gives them, so that their menu commands are wired.
void RegisterAclDialogs();
