#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

// The IPv6 neighbour cache: the list, an add dialog for a static neighbour (address and MAC address
// typed as hexadecimal digits, the interface) and Delete.
class TARPIPV6ControlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TARPIPV6ControlForm(QWidget* owner);

    FeatureRequest* NeighborRequest = nullptr;
    // The add dialog (TARPIPv6ControlEditForm of the layout), bound to the list's request.
    TFeatureSubDialog* EditForm = nullptr;

private:
    bool ValidateFields();
};
