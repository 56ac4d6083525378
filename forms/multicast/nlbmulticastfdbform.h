#pragma once

#include "framework/featureform.h"

// The NLB multicast forwarding entries: VLAN ID, multicast MAC address and egress ports. Add creates an
// entry (its row status alone), Set writes the egress ports of the selected entry, Delete removes it.
class TNLBMulticastFDBForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TNLBMulticastFDBForm(QWidget* owner);

    FeatureRequest* Request = nullptr;

    void AddBtnClick();
    void DeleteBtnClick();

private:
    // The VLAN ID or the MAC address edit is empty.
    bool KeyMissing() const;
};
