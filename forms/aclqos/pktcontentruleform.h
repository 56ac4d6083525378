#pragma once

#include "framework/aclruledialog.h"

class QPushButton;

// ACL > Packet Content Rule Table: the packet content rules (MAC addresses and outer tag with their masks,
// an action with the changes to a permitted packet, the ports or a VLAN), each with the data of the
// profile's user-defined bytes under "Config UDB".
class TPktContentOption3RuleForm : public TAclRuleDialog {
    Q_OBJECT
public:
    explicit TPktContentOption3RuleForm(QWidget* owner);

    QPushButton* OffsetButton = nullptr;

private:
    void OffsetClick();
};
