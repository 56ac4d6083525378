#pragma once

// Registers the AAA, CPU protection and SSL, IP-MAC-port binding, guest VLANs, port security and filters with
// the main window's dialog registry, by the class names the command catalogue gives them, so that their menu
// commands are wired.
void RegisterSecurityDialogs();
