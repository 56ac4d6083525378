#pragma once

#include "framework/featureform.h"

class TStackingPortUitForm;

// The egress ACL port groups: named sets of front ports (group IDs 1 to 64, names of up to 16
// characters), created with their ports, changed in their ports, and deleted.
class TEgressACLPortGroupForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TEgressACLPortGroupForm(QWidget* owner);

    FeatureRequest* Groups = nullptr;
    TStackingPortUitForm* PortSelector = nullptr;

    // A new group with its name and the ports ticked; refused without an ID and a name, or without a port.
    void btnAddClick();
    // Whether a port of the selector's unit page is ticked.
    bool CheckPortsSelected() const;
};
