#pragma once

#include "framework/featureform.h"

// The 802.1Q static unicast filtering entries: the "Add" button creates the entry typed (status permanent)
// with the ports it may go to; Delete writes the status invalid to the selected entry. In Edit mode the
// VLAN ID and MAC address are read-only.
class TUnicastFilterInformationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TUnicastFilterInformationForm(QWidget* owner);

    FeatureRequest* Request = nullptr;

    // The "Add" button.
    void SetBtnClick();
    void DeleteBtnClick();
};
