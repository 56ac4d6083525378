#pragma once

#include "framework/fieldgrouprules.h"
#include "framework/validationlist.h"

#include <vector>

class QComboBox;
class QLineEdit;
class TAclProfileDialog;

// The option groups of the ACL profile dialogs (ingress and egress alike), as field-group rules and
// checks over a dialog's controls: the VLAN mask behind its VLAN option, a pair of address masks behind
// their mask state, the IPv4 protocol options with their masks, and the IPv6 TCP/UDP port masks.

// The VLAN option enables the VLAN mask ("enabled") or empties and disables it.
std::vector<FieldGroupRule> VlanMaskRules(QComboBox* vlan, QLineEdit* mask);
// The VLAN option "enabled" with an empty mask: "Please enter VLAN Mask.".
ValidationRule VlanMaskCheck(QComboBox* vlan, QLineEdit* mask);

// A mask state and the source and destination masks it uses, by the texts of its three choices
// (destination only, source only, both); any other choice ("other") uses neither.
struct MaskStateControls {
    QComboBox* State = nullptr;
    QLineEdit* Source = nullptr;
    QLineEdit* Destination = nullptr;
    const char* DestinationOnly = nullptr;
    const char* SourceOnly = nullptr;
    const char* Both = nullptr;
};

// Each mask enabled while the state uses it, emptied and disabled otherwise.
std::vector<FieldGroupRule> MaskStateRules(const MaskStateControls& masks);
// Whether the state uses the source (or the destination) mask.
bool UsesSourceMask(const MaskStateControls& masks);
bool UsesDestinationMask(const MaskStateControls& masks);
// The checks of the masks the state uses, the source's first or the destination's first: each fails
// when `bad` holds for its edit, with its message, and focuses the edit.
std::vector<ValidationRule> MaskStateChecks(const MaskStateControls& masks, bool (*bad)(QLineEdit* edit),
                                            const char* sourceMessage, const char* destinationMessage,
                                            bool sourceFirst);

// The IPv4 profile's protocol type and the options each protocol enables: ICMP, IGMP, TCP with its flag
// bits, UDP, or the protocol ID; with the masks those options use.
struct Ipv4ProtocolControls {
    QComboBox* Protocol = nullptr;
    QComboBox* Icmp = nullptr;
    QComboBox* Igmp = nullptr;
    QComboBox* Tcp = nullptr;
    QComboBox* FlagBit = nullptr;
    QComboBox* Udp = nullptr;
    QComboBox* ProtocolId = nullptr;
    QLineEdit* FlagBitMask = nullptr;
    QLineEdit* ProtocolIdValue = nullptr;
    QLineEdit* ProtocolIdMask = nullptr;
    QLineEdit* SourcePortMask = nullptr;
    QLineEdit* DestinationPortMask = nullptr;
    // The protocol type's text of the protocol-ID choice (the option lists spell it differently).
    const char* ProtocolIdChoice = "protocolId";
};

// The protocol type enables its option combos and disables the others ("none": all disabled).
std::vector<FieldGroupRule> Ipv4ProtocolRules(const Ipv4ProtocolControls& controls);
// The masks after the options: the flag-bit mask while the flag bit option is enabled and "enabled", the
// protocol ID and its mask likewise; the port masks follow the enabled UDP option, else the enabled TCP
// option ("dst-addr", "src-addr" or both), "other" masking neither.
void ApplyIpv4ProtocolOptions(const Ipv4ProtocolControls& controls);

// The IPv6 profile's protocol type, TCP and UDP options and the port masks: "tcp" enables the TCP option
// and "udp" the UDP option (the other disabled, "none" both); the enabled option's choice enables the
// destination mask, the source mask or both.
struct Ipv6PortMaskControls {
    QComboBox* Protocol = nullptr;
    QComboBox* Tcp = nullptr;
    QComboBox* Udp = nullptr;
    QLineEdit* SourcePortMask = nullptr;
    QLineEdit* DestinationPortMask = nullptr;
};
void UpdateIpv6PortMasks(const Ipv6PortMaskControls& controls);

// The checks and field rules of an Ethernet profile dialog, ingress or egress, over its controls of the
// shared names (edtProfileID, edtProfileName, cbbOptionVLAN, edtVLANMask, cbbMacMaskState, edtSrcMacMask,
// edtDstMacMask): the ID and the name set, the busy test, the VLAN mask its option uses, the MAC masks
// their state uses (the destination's first), each with its message.
void DescribeMacMaskProfile(TAclProfileDialog& form);

// The checks and field rules of an IPv4 profile dialog, ingress or egress, over its controls of the shared
// names (edtProfileID, edtProfileName, cbbVlan, edtVLANMask, cbbIpAddMaskState, edtIpAddMaskSrc,
// edtIpAddMaskDst, cbbUseProType and the option combos and masks): the ID and the name set (with the
// dialog's messages), the VLAN mask, the IPv4 masks their state uses (the source's first); the protocol
// options and their masks follow every change. The protocol type's protocol-ID choice is named.
struct Ipv4ProfileTexts {
    const char* IdMissing = nullptr;
    const char* NameMissing = nullptr;
    const char* ProtocolIdChoice = "protocolId";
};
void DescribeIpv4Profile(TAclProfileDialog& form, const Ipv4ProfileTexts& texts);

// The same for an IPv6 profile dialog (edtMaskID, edtProfileName, cbxMaskState, edtSrcMask, edtDstMask,
// ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo, SourcePortEdit, DstPortEdit): the ID and the name set,
// the address masks their state uses, the port masks after the protocol and its option.
void DescribeIpv6Profile(TAclProfileDialog& form, const char* idMissing, const char* nameMissing);
