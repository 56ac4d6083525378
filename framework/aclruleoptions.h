#pragma once

#include "framework/fieldgrouprules.h"

#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QComboBox;
class QWidget;
class TFeatureForm;

// Field groups of the ACL rule dialogs (ingress and egress alike), as field-group rules.

// The controls of several groups in one list, in order.
std::vector<QWidget*> Joined(std::initializer_list<std::vector<QWidget*>> groups);

// A box that switches its fields on while ticked and off while not, keeping their ticks and texts (the
// VLAN group, an address with its mask).
std::vector<FieldGroupRule> SwitchedByBox(QAbstractButton* box, const std::vector<QWidget*>& fields);

// An IPv4 rule's protocol (ProtocolComboBox) and the fields each protocol uses, each a governing box and
// its control of the shared names: ICMP the type and code (cbxType/TypeEdit, cbxCode/CodeEdit), IGMP the
// type, TCP the ports with their masks (cbxSourcePort/SourcePortEdit, cbxDestPort/DestPortEdit,
// cbxSourcePortMask/SourcePortMaskEdit, cbxDestPortMask/DestPortMaskEdit) and the flag bits
// (cbxFBs/FlagEdit), UDP the ports with their masks, "protocolId" the protocol ID's fields the dialog
// names; every other field is emptied and disabled, and "none" disables them all. A rule table without
// port masks (the CPU interface filter's) passes portMasks false.
using BoxAndControl = std::pair<const char*, const char*>;
std::vector<FieldGroupRule> Ipv4RuleProtocolRules(const TFeatureForm& form,
                                                  const std::vector<BoxAndControl>& protocolIdFields,
                                                  bool portMasks = true);
