#pragma once

// Registers the forwarding port grids, NLB multicast FDB, IGMP/MLD snooping, multicast VLANs and proxies with
// the main window's dialog registry, by the class names the command catalogue gives them, so that their menu
// commands are wired.
void RegisterMulticastDialogs();
