#include "tests/rowactions/rowactions.h"

// Every row action of the feature dialogs (the buttons that create, change or delete a row), clicked with
// no row selected, while a read is under way and before the first reads have ended: what the user meets,
// and that the switch receives nothing. One table per forms library.

namespace {

constexpr RowActionCase kAclActions[] = {
    // TEthernetProfileForm
    {"EthernetMask1Click", "AddBtn", kNotTried, "Profile ID must be set", kNotTried}, // Add
    {"EthernetMask1Click", "BT_Delete", kDisabled, kDisabled, kNotTried},             // Delete
    // TEthernetProfileRuleForm
    {"RuleOfEthernetInformation1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    {"RuleOfEthernetInformation1Click", "AddButton", kNotTried, "Get data not complete!",
     "Get data not complete!"},                                                           // Add
    {"RuleOfEthernetInformation1Click", "DeleteButton", kDisabled, kDisabled, kDisabled}, // Delete
    // TIPProfileForm
    {"IPMaskInformation1Click", "AddBtn", kNotTried, "IP Profile ID must be set.", kNotTried}, // Add
    {"IPMaskInformation1Click", "BT_Delete", kDisabled, kDisabled, kNotTried},                 // Delete
    // TIPProfileRuleForm
    {"IPRule1Click", "EditButton", kDisabled, kDisabled, kDisabled},                              // Edit
    {"IPRule1Click", "AddButton", kNotTried, "Get data not complete!", "Get data not complete!"}, // Add
    {"IPRule1Click", "DeleteButton", kDisabled, kDisabled, kDisabled},                            // Delete
    // TIPv6ProfileForm
    {"IPv6MaskInformation1Click", "AddButton", kNotTried, "IPv6 Mask ID must be set.", kNotTried}, // Add
    {"IPv6MaskInformation1Click", "DeleteButton", kDisabled, kDisabled, kNotTried},                // Delete
    // TIpv6RuleForm
    {"IPv6Rule1Click", "EditButton", kDisabled, kDisabled, kDisabled},                              // Edit
    {"IPv6Rule1Click", "AddButton", kNotTried, "Get data not complete!", "Get data not complete!"}, // Add
    {"IPv6Rule1Click", "DeleteButton", kDisabled, kDisabled, kDisabled},                            // Delete
};

constexpr RowActionCase kAclegressActions[] = {
    // TACLCounterForm
    {"ACLCounterTable1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TEgressACLCounterForm
    {"CounterTable1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TEgressACLPortGroupForm
    {"PortGroup1Click", "btnSet", kDisabled, kDisabled, kDisabled},                             // Set
    {"PortGroup1Click", "btnAdd", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"PortGroup1Click", "btnDelete", kDisabled, kDisabled, kDisabled},                          // Delete
    // TEgressEthetnetProfileForm
    {"EthernetProfile1Click", "AddBtn", kNotTried, "Profile ID must be set", kNotTried}, // Add
    {"EthernetProfile1Click", "BT_Delete", kDisabled, kDisabled, kNotTried},             // Delete
    // TEgrssEthernetProfileRuleForm
    {"EthernetRule1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    {"EthernetRule1Click", "AddButton", kNotTried, "Get data not complete.", "Get data not complete."}, // Add
    {"EthernetRule1Click", "DeleteButton", kDisabled, kDisabled, kDisabled}, // Delete
    // TEgressIPv4ProfileForm
    {"IPv4Profile1Click", "BT_Add", kNotTried, "Profile ID must be set.", kNotTried}, // Add
    {"IPv4Profile1Click", "BT_Delete", kDisabled, kDisabled, kNotTried},              // Delete
    // TEgressIPv4RuleForm
    {"IPv4Rule1Click", "EditButton", kDisabled, kDisabled, kDisabled},                              // Edit
    {"IPv4Rule1Click", "AddButton", kNotTried, "Get data not complete.", "Get data not complete."}, // Add
    {"IPv4Rule1Click", "DeleteButton", kDisabled, kDisabled, kDisabled},                            // Delete
    // TEgressIPv6ProfileForm
    {"IPv6Profile1Click", "AddButton", kNotTried, "IPv6 Profile ID must be set.", kNotTried}, // Add
    {"IPv6Profile1Click", "DeleteButton", kDisabled, kDisabled, kNotTried},                   // Delete
    // TEgressIPv6RuleForm
    {"IPv6Rule2Click", "EditButton", kDisabled, kDisabled, kDisabled},                              // Edit
    {"IPv6Rule2Click", "AddButton", kNotTried, "Get data not complete.", "Get data not complete."}, // Add
    {"IPv6Rule2Click", "DeleteButton", kDisabled, kDisabled, kDisabled},                            // Delete
};

constexpr RowActionCase kAclqosActions[] = {
    // TCoSBrandwidthctrlForm
    {"CosBandwidthControlSettings1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    // TQoSScheduleGroupForm
    {"ScheduleGroupTable1Click", "EditButton", kSilent, "Get data not complete!",
     "Get data not complete!"}, // Edit
    // TQoSSchedulingMapColorControlForm
    {"SchedulingTable1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TQos8021pUserProrityForm
    {"N8021pUserPriorityTable1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TDSCPMapColorControlForm
    {"DSCPMapControlTable1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TQos8021pMapColorControlForm
    {"N8021pMapColorControlTable1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TPktContentOption3ProfileForm
    {"PayloadMaskInformation1Click", "btnAdd", kNotTried, "Profile ID must be set.", kNotTried}, // Add
    {"PayloadMaskInformation1Click", "btnDelete", kDisabled, kDisabled, kNotTried},              // Delete
    // TPktContentOption3RuleForm
    {"PayloadRule1Click", "EditButton", kDisabled, kDisabled, kDisabled},                              // Edit
    {"PayloadRule1Click", "AddButton", kNotTried, "Get data not complete!", "Get data not complete!"}, // Add
    {"PayloadRule1Click", "DeleteButton", kDisabled, kDisabled, kDisabled}, // Delete
    // TCPUFilterEthernetRuleForm
    {"EthernetRuleCPUFilter1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    {"EthernetRuleCPUFilter1Click", "AddButton", kNotTried, "Profile ID must be set.",
     "Profile ID must be set."},                                                      // Add
    {"EthernetRuleCPUFilter1Click", "DeleteButton", kDisabled, kDisabled, kDisabled}, // Delete
    // TCPUFilterIPRuleForm
    {"IPRuleCPUFilter1Click", "EditButton", kDisabled, kDisabled, kNotTried},                // Edit
    {"IPRuleCPUFilter1Click", "AddButton", kNotTried, "Profile ID must be set.", kNotTried}, // Add
    {"IPRuleCPUFilter1Click", "DeleteButton", kDisabled, kDisabled, kNotTried},              // Delete
    // TCPUFilterPktCntRuleForm
    {"PacketContentRuleCPUFilter1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    {"PacketContentRuleCPUFilter1Click", "AddButton", kNotTried, "Profile ID must be set.",
     "Profile ID must be set."},                                                           // Add
    {"PacketContentRuleCPUFilter1Click", "DeleteButton", kDisabled, kDisabled, kDisabled}, // Delete
    // TCPUFilterIPV6RuleForm
    {"IPv6RuleCPUFilter1Click", "EditButton", kDisabled, kDisabled, kNotTried},                // Edit
    {"IPv6RuleCPUFilter1Click", "AddButton", kNotTried, "Profile ID must be set.", kNotTried}, // Add
    {"IPv6RuleCPUFilter1Click", "DeleteButton", kDisabled, kDisabled, kNotTried},              // Delete
};

constexpr RowActionCase kL2Actions[] = {
    // TVLanPortInfomationForm
    {"PortsInfo1Click", "SetBtn", kSilent, "Refresh Not Complete", "Refresh Not Complete"}, // Set
    // TVlanStaticForm
    {"StaticForm1Click", "SetBtn", kDisabled, kDisabled, kDisabled},                             // Set
    {"StaticForm1Click", "AddBtn", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"StaticForm1Click", "DeleteBtn", kDisabled, kDisabled, kDisabled},                          // Delete
    // TUnicastFilterInformationForm
    {"UnicastInformation1Click", "SetBtn", kNotTried, "Please input VLAN ID and MAC Address!",
     "Please input VLAN ID and MAC Address!"},                                  // Add
    {"UnicastInformation1Click", "DeleteBtn", kDisabled, kDisabled, kDisabled}, // Delete
    // TMulticastFilterInformationForm
    {"MulticastInformation1Click", "AddBtn", kNotTried, "Status should be set to permanent",
     "Status should be set to permanent"},                                        // Add
    {"MulticastInformation1Click", "SetBtn", kDisabled, kDisabled, kDisabled},    // Set
    {"MulticastInformation1Click", "btnDelete", kDisabled, kDisabled, kDisabled}, // Delete
    // TProtocolVLANGroupForm
    {"ProtocolVLANGroup1Click", "AddButton", kNotTried, "Template Frame Type must be set.", kNotTried}, // Add
    {"ProtocolVLANGroup1Click", "DeleteButton", kDisabled, kDisabled, kNotTried}, // Delete
};

constexpr RowActionCase kMulticastActions[] = {
    // TMulticastForwardingInformationForm
    {"MulticastForwardingInformation1Click", "SetBtn", kDisabled, kDisabled, kDisabled}, // Set
    // TForwardUnregisteredInformationForm
    {"ForwardUnregisteredInformation1Click", "SetBtn", kDisabled, kDisabled, kDisabled}, // Set
    // TIGMPSnoopingProxyUpstreamInterfaceForm
    {"UpstreamInterfaceTable1Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    // TIGMPRouterPortsForm
    {"IGMPRouterPorts1Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    // TIGMPSnoopingStaticGroupForm
    {"StaticGroupTable1Click", "btnSet", kDisabled, kDisabled, kDisabled},                             // Set
    {"StaticGroupTable1Click", "btnAdd", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"StaticGroupTable1Click", "btnDelete", kDisabled, kDisabled, kDisabled}, // Delete
    // TIGMPSnoopingDataDrivenLearingGroupForm
    {"DataDrivenlearningGroupTable1Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    // TIGMPMulticastVlanForm
    {"IGMPMulticastVLANTable1Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    {"IGMPMulticastVLANTable1Click", "btnAdd", kNotTried, "Get data not complete",
     "Get data not complete"},                                                      // Add
    {"IGMPMulticastVLANTable1Click", "btnDelete", kDisabled, kDisabled, kDisabled}, // Delete
    // TMLDSnoopingProxyUpstreamInterfaceForm
    {"UpstreamInterfaceTable2Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    // TMLDSnoopingStaticGroupForm
    {"StaticGroupTable2Click", "btnSet", kDisabled, kDisabled, kDisabled},                             // Set
    {"StaticGroupTable2Click", "btnAdd", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"StaticGroupTable2Click", "btnDelete", kDisabled, kDisabled, kDisabled}, // Delete
    // TMLDSnoopingDataDrivenLearingGroupForm
    {"DataDrivenlearningGroupTable2Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    // TMLDRouterProtsForm
    {"RouterPorts3Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    // TmldMulticastVlanForm
    {"MulticastVLANTable1Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    {"MulticastVLANTable1Click", "btnAdd", kNotTried, "Get data not complete",
     "Get data not complete"},                                                  // Add
    {"MulticastVLANTable1Click", "btnDelete", kDisabled, kDisabled, kDisabled}, // Delete
    // TNLBMulticastFDBForm
    {"NLBFDBSettings1Click", "SetBtn", kDisabled, kDisabled, kDisabled}, // Set
    {"NLBFDBSettings1Click", "AddBtn", kNotTried, "Please input VLAN ID and MAC Address.",
     "Please input VLAN ID and MAC Address."},                              // Add
    {"NLBFDBSettings1Click", "DeleteBtn", kDisabled, kDisabled, kDisabled}, // Delete
};

constexpr RowActionCase kPortsActions[] = {
    // TPortTrunkForm
    {"PortTrunk2Click", "SetBtn", kDisabled, kDisabled, kNotTried},               // Set
    {"PortTrunk2Click", "BT_Add", kNotTried, "Get data not complete", kNotTried}, // Add
    {"PortTrunk2Click", "BT_Delete", kDisabled, kDisabled, kNotTried},            // Delete
    // TAggregatorPortTableForm
    {"AggreatorPortTable1Click", "btnEdit", kDisabled, kDisabled, kDisabled}, // Edit
    // TLLDPPortConfigForm
    {"PortConfig1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    // TLLDP_Management_Address
    {"AddressConfig1Click", "btnEdit", kDisabled, kDisabled, kDisabled}, // Set
    // TLLDPConfigVLANNameForm
    {"VLANName1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TLLDPConfigProtocolVLANForm
    {"ProtocolVLAN2Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TLLDPConfigProtocolForm
    {"Protocol1Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TLLDPDot3PortConfigForm
    {"PortConfigTable1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    // TRSPANForm
    {"RSPANTable1Click", "btnSet", kDisabled, kDisabled, kDisabled},                             // Set
    {"RSPANTable1Click", "btnAdd", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"RSPANTable1Click", "btnDelete", kDisabled, kDisabled, kDisabled},                          // Delete
};

constexpr RowActionCase kRoutingActions[] = {
    // TSystemLogHostForm
    {"SystemLogServerTable1Click", "EditButton", kDisabled, kDisabled, kDisabled}, // Edit
    {"SystemLogServerTable1Click", "AddButton", kNotTried, "opens LogHostEditForm",
     "opens LogHostEditForm"},                                                       // Add
    {"SystemLogServerTable1Click", "DeleteButton", kDisabled, kDisabled, kDisabled}, // Delete
    // TTimeRangeForm
    {"TimeRange1Click", "btnSet", kDisabled, kDisabled, kDisabled},                             // Edit
    {"TimeRange1Click", "btnAdd", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"TimeRange1Click", "btnDelete", kDisabled, kDisabled, kDisabled},                          // Delete
    // TMultipleConfigControlForm
    {"MultipleConfigControl1Click", "btnEdit", kDisabled, kDisabled, kDisabled}, // Edit
    // TARPIPV6ControlForm
    {"IPv6NeighborCache1Click", "btnAdd", kNotTried, "opens ARPIPv6ControlEditForm",
     "opens ARPIPv6ControlEditForm"},                                          // Add
    {"IPv6NeighborCache1Click", "btnDelete", kDisabled, kDisabled, kDisabled}, // Delete
    // TIpCtrlForm
    {"IPControlTable1Click", "btnEdit", kDisabled, kDisabled, kDisabled},                            // Edit
    {"IPControlTable1Click", "btnAdd", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"IPControlTable1Click", "btnDel", kDisabled, kDisabled, kDisabled},                             // Delete
    // TIpStaticRouteForm
    {"IPStaticRoutingTable1Click", "AddButton", kNotTried, "Get data not complete",
     "Get data not complete"}, // Add
    {"IPStaticRoutingTable1Click", "btnDefaultRoute", kNotTried, "Get data not complete",
     "Get data not complete"},                                                       // Add Default Route
    {"IPStaticRoutingTable1Click", "DeleteButton", kDisabled, kDisabled, kDisabled}, // Delete
    // TDNSCtrlForm
    {"DNSControlTable1Click", "btnAdd", kNotTried, "opens DNSCtrlAddForm", "opens DNSCtrlAddForm"}, // Add
    {"DNSControlTable1Click", "btnDelete", kDisabled, kDisabled, kDisabled},                        // Delete
    // TRouteRedistributForm
    {"RouteRedistributionTable1Click", "EditBtn", kDisabled, kDisabled, kDisabled},   // Set
    {"RouteRedistributionTable1Click", "AddBtn", kNotTried, kSilent, kSilent},        // Add
    {"RouteRedistributionTable1Click", "DeleteBtn", kDisabled, kDisabled, kDisabled}, // Delete
    // TIpv6StaticRouteForm
    {"IPv6StaticRoute1Click", "btnAdd", kNotTried, "opens Ipv6StaticRouteEditForm",
     "opens Ipv6StaticRouteEditForm"}, // Add
    {"IPv6StaticRoute1Click", "btnAddDefault", kNotTried, "opens Ipv6StaticRouteEditForm",
     "opens Ipv6StaticRouteEditForm"},                                       // Add Default
    {"IPv6StaticRoute1Click", "btnDelete", kDisabled, kDisabled, kDisabled}, // Delete
    // TPolicyRouteForm
    {"PolicyRoute1Click", "SetButton", kDisabled, kDisabled, kDisabled},                             // Set
    {"PolicyRoute1Click", "AddButton", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"PolicyRoute1Click", "DeleteButton", kDisabled, kDisabled, kDisabled},                          // Delete
};

constexpr RowActionCase kSecurityActions[] = {
    // TFilterDHCPPermitForm
    {"DHCPPermitTable1Click", "btnEdit", kDisabled, kDisabled, kNotTried},    // Edit
    {"DHCPPermitTable1Click", "btnAdd", kNotTried, kStillReading, kNotTried}, // Add
    {"DHCPPermitTable1Click", "btnDelete", kDisabled, kDisabled, kNotTried},  // Delete
    // TIPMACBindingForm
    {"BindingTable1Click", "btnEdit", kDisabled, kDisabled, kNotTried},    // Edit
    {"BindingTable1Click", "btnAdd", kNotTried, kStillReading, kNotTried}, // Add
    {"BindingTable1Click", "btnDelete", kDisabled, kDisabled, kNotTried},  // Delete
    // TMultpAuthGuestVlanForm
    {"GuestVLANTable1Click", "SetBtn", kDisabled, kDisabled, kNotTried},        // Edit
    {"GuestVLANTable1Click", "ADDButton", kNotTried, kStillReading, kNotTried}, // Add
    {"GuestVLANTable1Click", "DelBtn", kDisabled, kDisabled, kNotTried},        // Delete
    // TARPSpoofingPreventMgmtForm
    {"ARPSpoofingPrevent1Click", "btnAdd", kNotTried, kStillReading, kStillReading}, // Add
    {"ARPSpoofingPrevent1Click", "btnDelete", kDisabled, kDisabled, kDisabled},      // Delete
    // TServerGroupForm
    {"ServerGroup1Click", "AddButton", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"ServerGroup1Click", "DeleteButton", kDisabled, kDisabled, kDisabled},                          // Delete
    // TIpMacBindBlockedForm
    {"BindingBlockedTable1Click", "btnDelete", kDisabled, kDisabled, kNotTried}, // Delete
    // TTrafficSegmentationForm
    {"TrafficSegmentationTable1Click", "BT_Set", kDisabled, kDisabled, kDisabled}, // Set
    // TServerInformationForm
    {"ServerInformation1Click", "AddButton", kNotTried, kStillReading, kNotTried}, // Add
    {"ServerInformation1Click", "EditButton", kDisabled, kDisabled, kNotTried},    // Edit
    {"ServerInformation1Click", "DeleteButton", kDisabled, kDisabled, kNotTried},  // Delete
    // TIPMACBindingIPv6Form
    {"IPv6Table2Click", "btnEdit", kDisabled, kDisabled, kNotTried},    // Edit
    {"IPv6Table2Click", "btnAdd", kNotTried, kStillReading, kNotTried}, // Add
    {"IPv6Table2Click", "btnDelete", kDisabled, kDisabled, kNotTried},  // Delete
    // TPortSecurityVLANTableForm
    {"VLANTable6Click", "SetButton", kDisabled, kDisabled, kDisabled}, // Set
    // TLoginMethodListForm
    {"LoginMethodControl1Click", "AddButton", kNotTried, kStillReading, kNotTried}, // Add
    {"LoginMethodControl1Click", "EditButton", kDisabled, kDisabled, kNotTried},    // Edit
    {"LoginMethodControl1Click", "DeleteButton", kDisabled, kDisabled, kNotTried},  // Delete
    // TAAASrvCtrlForm
    {"ServerControl1Click", "btnSet", "Please input Server Group Name.", "Please input Server Group Name.",
     "Please input Server Group Name."}, // Set
    // TPortSecurityVLANOnPortForm
    {"VLANOnPort1Click", "AddButton", kNotTried, kStillReading, kStillReading}, // Add
    {"VLANOnPort1Click", "SetButton", kDisabled, kDisabled, kDisabled},         // Set
};

constexpr RowActionCase kSwitchingActions[] = {
    // Tdot3PauseForm
    {"dot3PauseTable1Click", "btnSet", kDisabled, kDisabled, kDisabled}, // Set
    // TPrivateVLANForm
    {"mniPrivateVLANSettings1Click", "btnSet", kNotTried, "Get data not complete",
     "Get data not complete"},                                                    // Add
    {"mniPrivateVLANSettings1Click", "btnEdit", kDisabled, kDisabled, kDisabled}, // Edit
    {"mniPrivateVLANSettings1Click", "btnDel", kDisabled, kDisabled, kDisabled},  // Delete
    // TSecondaryVlanForm
    {"mniSecondaryVlanSettings1Click", "btnSet", kNotTried, "Get data not complete",
     "Get data not complete"},                                                      // Add
    {"mniSecondaryVlanSettings1Click", "btnEdit", kDisabled, kDisabled, kDisabled}, // Edit
    {"mniSecondaryVlanSettings1Click", "btnDel", kDisabled, kDisabled, kDisabled},  // Delete
    // TMSTPPortStateForm
    {"PortStateInformation1Click", "btnEdit", kDisabled, kDisabled, kDisabled}, // Edit
    // TERPSVLANUnitForm
    {"VLANTable5Click", "EditButton", kDisabled, kDisabled, kDisabled},                            // Edit
    {"VLANTable5Click", "AddButton", kNotTried, "Get data not complete", "Get data not complete"}, // Add
    {"VLANTable5Click", "DeleteButton", kDisabled, kDisabled, kDisabled},                          // Delete
    // TGARPForm
    {"GVRP1Click", "SetBtn", kSilent, kStillReading, kStillReading}, // Set
};

} // namespace

TEST_F(RowActionTest, Acl) {
    ExpectAnswers(kAclActions);
}

TEST_F(RowActionTest, Aclegress) {
    ExpectAnswers(kAclegressActions);
}

TEST_F(RowActionTest, Aclqos) {
    ExpectAnswers(kAclqosActions);
}

TEST_F(RowActionTest, L2) {
    ExpectAnswers(kL2Actions);
}

TEST_F(RowActionTest, Multicast) {
    ExpectAnswers(kMulticastActions);
}

TEST_F(RowActionTest, Ports) {
    ExpectAnswers(kPortsActions);
}

TEST_F(RowActionTest, Routing) {
    ExpectAnswers(kRoutingActions);
}

TEST_F(RowActionTest, Security) {
    ExpectAnswers(kSecurityActions);
}

TEST_F(RowActionTest, Switching) {
    ExpectAnswers(kSwitchingActions);
}
