#pragma once

#include "framework/basicform.h"

#include <cstdint>

// Which proxy group table the next group dialog shows: 1 the IGMP proxy's, any other value the MLD
// proxy's. The two menu commands set it just before they create the dialog, which reads it once, while
// it is being made; nothing resets it.
extern int32_t ProxyGroupFamily;

// The group table of the IGMP or the MLD proxy: per destination, source and downstream VLAN, the VLAN's
// member ports and the entry's status. The dialog only shows; it writes nothing.
class TMcastProxyGroupForm : public TBasicForm {
    Q_OBJECT
public:
    explicit TMcastProxyGroupForm(QWidget* owner);

    FeatureRequest* ProxyGroupRequest = nullptr;

private:
    // After the kit emptied the editor (the port boxes unticked with every field): the edits and the
    // state box through the form's control list.
    void ResetEditor();
};
