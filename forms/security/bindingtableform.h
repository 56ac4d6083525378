#pragma once

#include "framework/featureform.h"

// The tables that bind an address to a MAC address on a set of ports: the IPv4 and IPv6 IP-MAC-port
// bindings, the gateways protected against ARP spoofing and the DHCP servers let through the DHCP server
// filter. One controller; each table is a description of what differs: its array, whether its reads
// block, the address check, what a write does with the ports, and what Delete sends.

// What Add and Edit do with the port list.
enum class BindingPorts {
    LeftOutWhenNone, // sent only when at least one port is ticked
    AlwaysSent,      // sent as ticked, none ticked included
    OneRequired,     // at least one port must be ticked: "Please select at least one port to add."
};

// What Delete sends for the selected row.
enum class BindingDelete {
    ColumnsButPorts, // destroy with the MAC address, without the ports; no question
    AllColumns,      // destroy with the columns as shown; no question
    Confirmed,       // destroy alone, after "Are you sure to delete it?"
};

struct BindingTableSpec {
    FormSpec Form;
    const MibArray* Array = nullptr;
    bool Blocking = true;
    // The variables: the address (the row index, or its first part), the MAC address, the ports and the
    // row status.
    int Address = 0;
    int Mac = 1;
    int Ports = 2;
    int Status = 3;
    const char* AddressRule = "%s{l16}";
    const char* PortsPage = "Ports";
    const char* Counter = "StaticText1";
    bool HasEdit = true;
    // Add is enabled in Add mode only, or always (a row selected, its index is what the switch refuses).
    ButtonMode AddMode = ButtonMode::AddMode;
    // The address is checked as a dotted IPv4 address (with the dialog's message for a dot that ends the
    // text or that no digit follows); otherwise its input rule alone holds it.
    bool CheckIPv4 = true;
    const char* DotMessage = nullptr;
    BindingPorts PortRule = BindingPorts::LeftOutWhenNone;
    BindingDelete Delete = BindingDelete::ColumnsButPorts;
};

class TBindingTableForm : public TFeatureForm {
    Q_OBJECT
public:
    TBindingTableForm(QWidget* owner, const BindingTableSpec& spec);

    FeatureRequest* BindingRequest = nullptr;

    void EditClick();
    void AddClick();
    void DeleteClick();

private:
    // The checks of Add and Edit in order; the first that fails shows its message and focuses its edit.
    bool PassChecks();
    // The port variable when the write leaves it out.
    std::vector<int> PortsLeftOut() const;

    BindingTableSpec spec_;
};

// IMPB Binding Table: IPv4 addresses bound to a MAC address on ports.
class TIPMACBindingForm : public TBindingTableForm {
    Q_OBJECT
public:
    explicit TIPMACBindingForm(QWidget* owner);
};

// IMPB IPv6 Table: the same for IPv6 addresses, typed as 32 hexadecimal digits.
class TIPMACBindingIPv6Form : public TBindingTableForm {
    Q_OBJECT
public:
    explicit TIPMACBindingIPv6Form(QWidget* owner);
};

// ARP Spoofing Prevent Management Table: gateways (address and MAC address) protected on ports; entries
// are added and deleted, never changed.
class TARPSpoofingPreventMgmtForm : public TBindingTableForm {
    Q_OBJECT
public:
    explicit TARPSpoofingPreventMgmtForm(QWidget* owner);
};

// DHCP Server Filter Permit Table: DHCP servers (address and client MAC address) permitted on ports.
class TFilterDHCPPermitForm : public TBindingTableForm {
    Q_OBJECT
public:
    explicit TFilterDHCPPermitForm(QWidget* owner);
};

// IMPB Blocked Table: the MAC addresses the switch blocked, per VLAN; an entry is deleted without a
// question, the only change offered. All requests block.
class TIpMacBindBlockedForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpMacBindBlockedForm(QWidget* owner);

    FeatureRequest* BlockedRequest = nullptr;
};
