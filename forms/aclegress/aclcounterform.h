#pragma once

#include "framework/featureform.h"

// The per-rule packet counters of the ACL rules: for each rule (profile and access ID) whether counting
// is on, and its 64-bit counters. The switch makes the rows; the user switches counting on or off for the
// selected rule. One dialog serves the ingress and the egress counters, each with its own description.
struct AclCounterSpec {
    const char* Name = nullptr;
    const MibArray* Array = nullptr;
    int StateVar = 2;
    // The access ID's input rule, and what Refresh answers while the table is being read.
    const char* AccessIdRule = nullptr;
    const char* RefreshRefusal = nullptr;
};

class TAclCounterDialog : public TFeatureForm {
    Q_OBJECT
public:
    TAclCounterDialog(QWidget* owner, const AclCounterSpec& spec);

    FeatureRequest* Counters = nullptr;

    // One SET of the selected rule's counter state, answered before the table is read again; nothing
    // without a selected rule, and "Get data not complete" while the table is being read or written.
    void SetButtonClick();

private:
    // The ID edits only show the selected rule.
    void LockIds();
};

// ACL > Counter Table: the ingress rules' total, green, yellow and red counters.
class TACLCounterForm : public TAclCounterDialog {
    Q_OBJECT
public:
    explicit TACLCounterForm(QWidget* owner);
};

// ACL > Egress ACL > Counter Table: the egress rules' total counters.
class TEgressACLCounterForm : public TAclCounterDialog {
    Q_OBJECT
public:
    explicit TEgressACLCounterForm(QWidget* owner);
};
