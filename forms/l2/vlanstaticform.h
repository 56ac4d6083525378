#pragma once

#include "framework/featureform.h"

// The 802.1Q static VLAN table: the list of static VLANs, and an editor that adds a VLAN (its name and
// its egress, forbidden egress and untagged ports on three port tabs), changes the selected one and
// deletes it. The next free local VLAN index is read with the table and by Refresh. Nothing acts, and
// the dialog does not close, before the table's read has ended.
class TVlanStaticForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVlanStaticForm(QWidget* owner);

    FeatureRequest* StaticTableRequest = nullptr;
    FeatureRequest* NextFreeIndexRequest = nullptr;

    void AddBtnClick();
};
