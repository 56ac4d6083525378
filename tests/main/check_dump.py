#!/usr/bin/env python3
"""Runs the command catalogue's dump program and checks its output: valid JSON, one entry per click
handler with every documented field, wired false exactly for the feature-dialog and DDM commands whose
dialog the program does not register yet, and a --help that describes the format."""

import json
import subprocess
import sys

COMMAND_FIELDS = {"handler", "menu_path", "kind", "title", "caption_form", "array_keys", "panels", "size",
                  "raises_version", "dialog_variable", "stp_version_first", "config_form_close", "dialog",
                  "ddm_function", "view_switch", "wired"}
PANEL_FIELDS = {"caption", "view", "array_key", "per_model", "list_kind", "index_count", "add_position",
                "add_value", "delete_position", "delete_value", "add_delete_label", "timeout", "request",
                "capability_column", "edit_width", "edit_hidden", "double_click_off", "add_delete_hidden",
                "stop_shown", "char_set_128", "rows"}
# The feature-dialog commands whose dialogs the program registers.
WIRED_DIALOG_COMMANDS = {"BasicConfigureClick", "PortsInfo1Click", "StaticForm1Click", "CurrentForm1Click",
                         "UnicastInformation1Click", "MulticastInformation1Click", "ProtocolVLANGroup1Click"}
# The multicast dialogs' commands (forwarding grids, NLB FDB, IGMP/MLD snooping, multicast VLANs, proxies).
WIRED_DIALOG_COMMANDS |= {"TpGroupDestinationForwarded1Click", "MulticastForwardingInformation1Click",
                          "ForwardUnregisteredInformation1Click", "IGMPRouterPorts1Click",
                          "IGMPMulticastVLANTable1Click", "NLBFDBSettings1Click", "ForwardingTable2Click",
                          "GroupTable1Click", "StaticGroupTable1Click", "DataDrivenlearningGroupTable1Click",
                          "RouterPorts2Click", "ForwardingTable3Click", "GroupTable2Click",
                          "StaticGroupTable2Click", "DataDrivenlearningGroupTable2Click", "RouterPorts3Click",
                          "MulticastVLANTable1Click", "GroupTable3Click", "GroupTable4Click",
                          "UpstreamInterfaceTable1Click", "UpstreamInterfaceTable2Click"}
# The ingress ACL profile and rule dialogs.
WIRED_DIALOG_COMMANDS |= {"EthernetMask1Click", "RuleOfEthernetInformation1Click", "IPMaskInformation1Click",
                          "IPRule1Click", "IPv6MaskInformation1Click", "IPv6Rule1Click"}
# The CPU interface filter rule dialogs.
WIRED_DIALOG_COMMANDS |= {"EthernetRuleCPUFilter1Click", "IPRuleCPUFilter1Click", "IPv6RuleCPUFilter1Click",
                          "PacketContentRuleCPUFilter1Click"}
# The packet content profile and rule dialogs.
WIRED_DIALOG_COMMANDS |= {"PayloadMaskInformation1Click", "PayloadRule1Click"}
# The QoS maps, schedule groups and queue bandwidth dialogs.
WIRED_DIALOG_COMMANDS |= {"SchedulingTable1Click", "N8021pUserPriorityTable1Click", "DSCPMapControlTable1Click",
                          "N8021pMapColorControlTable1Click", "ScheduleGroupTable1Click",
                          "CosBandwidthControlSettings1Click"}
# The port dialogs: link aggregation, mirroring, LLDP, the port counter chart and the DDM dialogs.
WIRED_DIALOG_COMMANDS |= {"AggreatorPortTable1Click", "PortTrunk2Click", "PortCounters1Click", "PortMirrorTable1Click",
                          "RSPANTable1Click", "PortConfig1Click", "AddressConfig1Click", "VLANName1Click",
                          "ProtocolVLAN2Click", "Protocol1Click", "PortConfigTable1Click", "SystemData1Click",
                          "RemoteTable1Click", "LinkAggregationTable1Click", "ControlTable6Click", "StatusTable1Click",
                          "ThresholdManagementTable1Click", "ActionManagementTable1Click", "PortManagementTable3Click"}
# The egress ACL profile, rule and port group dialogs, and the ingress and egress rule counters.
WIRED_DIALOG_COMMANDS |= {"ACLCounterTable1Click", "CounterTable1Click", "PortGroup1Click", "EthernetProfile1Click",
                          "EthernetRule1Click", "IPv4Profile1Click", "IPv4Rule1Click", "IPv6Profile1Click",
                          "IPv6Rule2Click"}
# The layer-2 switching dialogs: voice and Private VLANs, ERPS, spanning tree, the 802.1p bridge, MAC control.
WIRED_DIALOG_COMMANDS |= {"GlobalSettings3Click", "mniPrivateVLANSettings1Click", "mniSecondaryVlanSettings1Click",
                          "VLANTable5Click", "SpanningTreeAlgorithm1Click", "Information2Click",
                          "PortStateInformation1Click", "BasicConfigure2Click", "GVRP1Click", "PortCapbility1Click",
                          "dot3ControlTable1Click", "dot3PauseTable1Click"}
# The security dialogs.
WIRED_DIALOG_COMMANDS |= {"LoginMethodControl1Click", "EnableMethodControl1Click", "ServerGroup1Click",
                          "ServerInformation1Click", "ServerControl1Click", "SSLManagement1Click",
                          "ProtectControl1Click", "TrafficSegmentationTable1Click", "GuestVLAN1Click",
                          "BindingTable1Click", "BindingBlockedTable1Click", "ControlTable2Click",
                          "GuestVLANTable1Click", "DHCPPermitTable1Click", "IPv6Table2Click", "GlobalSettings9Click",
                          "VLANTable6Click", "VLANOnPort1Click", "ARPSpoofingPrevent1Click"}
# The routing and system-service dialogs.
WIRED_DIALOG_COMMANDS |= {"Time1Click", "SummerTime1Click", "TimeRange1Click", "SystemLogServerTable1Click",
                          "SystemLogSaveControl1Click", "MultipleConfigControl1Click", "IPv6NeighborCache1Click",
                          "IPControlTable1Click", "IPStaticRoutingTable1Click", "RouteRedistributionTable1Click",
                          "IPv6StaticRoute1Click", "DNSControlTable1Click", "PolicyRoute1Click", "Test1Click",
                          "ProbeBasicInformation1Click", "TelnetSettings1Click", "PIMInformationSettings1Click",
                          "GlobalSettings10Click"}
KINDS = {"editor", "list", "pages", "feature-dialog", "ddm-dialog", "mib-viewer", "help", "about", "refresh",
         "no-action"}


def main():
    program = sys.argv[1]
    d = json.loads(subprocess.run([program], check=True, capture_output=True).stdout)
    problems = []

    def expect(what, got, want):
        if got != want:
            problems.append(f"{what}: {got!r}, expected {want!r}")

    expect("format", d["format"], 1)
    commands = d["commands"]
    handlers = [c["handler"] for c in commands]
    expect("commands", len(commands), 652)
    expect("distinct handlers", len(set(handlers)), len(handlers))
    for name in ("Information3Click", "RefreshPanel1Click", "CDIRRFC20961Click", "IPv6Rule2Click"):
        if name not in handlers:
            problems.append(f"{name} missing")
    for c in commands:
        h = c["handler"]
        expect(f"{h} fields", set(c), COMMAND_FIELDS)
        if c["kind"] not in KINDS:
            problems.append(f"{h}: kind {c['kind']!r}")
        expect(f"{h} wired", c["wired"],
               c["kind"] not in ("feature-dialog", "ddm-dialog") or h in WIRED_DIALOG_COMMANDS)
        expect(f"{h} array keys", c["array_keys"], [p["array_key"] for p in c["panels"]])
        for p in c["panels"]:
            expect(f"{h} panel fields", set(p), PANEL_FIELDS)
            expect(f"{h} per-model", p["per_model"], "{1|3}" in p["array_key"])
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    for field in sorted(COMMAND_FIELDS | PANEL_FIELDS):
        if f'"{field}"' not in help_text:
            problems.append(f"--help does not describe {field}")
    if subprocess.run([program, "--bogus"], capture_output=True).returncode == 0:
        problems.append("an unknown argument is accepted")
    if problems:
        sys.exit("\n".join(problems[:50]))
    print("dump-commands: output checked")


if __name__ == "__main__":
    main()
