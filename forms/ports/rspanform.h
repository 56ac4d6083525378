#pragma once

#include "framework/featureform.h"

// The RSPAN VLAN table: per remote-mirror VLAN its source ingress, source egress and redirect ports.
// Add creates the typed VLAN's row with its row status alone, Delete removes the selected row without
// asking, Set writes the selected row's ports: the redirect ports whenever they differ from the row as it
// was read, so that unticking every redirect port clears them. Nothing acts, and the dialog does not
// close, while the table is read.
class TRSPANForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TRSPANForm(QWidget* owner);

    FeatureRequest* RspanRequest = nullptr;

    void btnSetClick();
    void btnAddClick();

private:
    // Whether the redirect boxes differ from the selected row as it was read.
    bool RedirectChanged() const;
};
