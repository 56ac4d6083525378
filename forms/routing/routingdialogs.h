#pragma once

// Registers the IP interfaces, routes, neighbours, DNS relay, time, syslog and services with the main
// window's dialog registry, by the class names the command catalogue gives them, so that their menu commands
// are wired.
void RegisterRoutingDialogs();
