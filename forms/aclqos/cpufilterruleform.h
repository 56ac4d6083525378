#pragma once

#include "framework/aclruledialog.h"

#include <utility>
#include <vector>

// The CPU interface filter rule dialogs: the rules of the filter of packets sent to the switch's own CPU,
// filed under a CPU profile by a Profile ID of 1 to 6 and numbered by an Access ID of 0 to 100 (0: the
// switch chooses). They are the ACL rule model in a reduced form: deny or permit only, a port list on
// every rule (at least one port), no VLAN-based VID, no data-complete gate and no Stop button. What sets
// the four families apart is a row of the table below each class, not code of its own.
struct CpuFilterFamily {
    FormSpec Form;
    const MibArray* Array = nullptr;
    // The Profile ID edit's input rule.
    const char* ProfileRule = "%i{n1x6l1}";
    // The family's own fields, between the index and the action (each with its governing box).
    std::vector<Field> Options;
    int Permit = -1;
    int Status = -1;
    int Ports = -1;
    // The "VLAN" box that opens the VLAN ID and VLAN Name fields (Ethernet and IPv4).
    bool VlanGroup = false;
    // Every read and write holds the dialog; Delete asks first; the row status is shown (and written as
    // chosen by Edit); the port selector's columns.
    bool Blocking = false;
    bool AsksBeforeDelete = false;
    bool StatusShown = false;
    int PortColumns = 12;
    // The boxes whose ticked, empty control refuses a write, in order (box, control), before those of
    // the action and the row status.
    std::vector<std::pair<const char*, const char*>> TickedNotEmpty;
    // The boxes "Check All" ticks and "Clear Checks" unticks besides the governing ones.
    std::vector<const char*> AlsoChecked;
    // The SNMP values an emptied editor's combo boxes show besides the action's deny.
    std::map<int, int32_t> Defaults;
    // The family's own field-group rules and their sources.
    void (*AddRules)(TBasicForm& form, std::vector<FieldGroupRule>& rules,
                     std::vector<QWidget*>& sources) = nullptr;
};

class TCpuFilterRuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    TCpuFilterRuleForm(QWidget* owner, const CpuFilterFamily& family);
};

// ACL > CPU Access Profile List (CPU ACL) > Ethernet Rule Table.
class TCPUFilterEthernetRuleForm : public TCpuFilterRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterEthernetRuleForm(QWidget* owner);
};

// ACL > CPU Access Profile List (CPU ACL) > IPv4 Rule Table.
class TCPUFilterIPRuleForm : public TCpuFilterRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterIPRuleForm(QWidget* owner);
};

// ACL > CPU Access Profile List (CPU ACL) > IPv6 Rule Table.
class TCPUFilterIPV6RuleForm : public TCpuFilterRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterIPV6RuleForm(QWidget* owner);
};

// ACL > CPU Access Profile List (CPU ACL) > Packet Content Rule Table.
class TCPUFilterPktCntRuleForm : public TCpuFilterRuleForm {
    Q_OBJECT
public:
    explicit TCPUFilterPktCntRuleForm(QWidget* owner);
};
