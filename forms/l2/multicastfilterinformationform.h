#pragma once

#include "forms/l2/staticfilterform.h"

// The 802.1Q static multicast filtering entries: Add creates the entry typed (status permanent) with its
// egress ports; Set writes the selected entry's egress ports; Delete writes the status invalid together
// with the egress ports shown. In Edit mode the VLAN ID, the MAC address and the status are disabled.
class TMulticastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(QWidget* owner);

    QPushButton* AddBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* btnDelete = nullptr;

    void AddBtnClick();
    void SetBtnClick();
    void btnDeleteClick();
};
