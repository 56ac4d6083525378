#pragma once

#include "framework/basicform.h"

// QoS > Schedule Settings > Group Table: every schedule group (a schedule profile number) with its member
// ports; Edit writes the ticked ports as the member ports of the Profile ID in the editor, which is the
// selected group's, or the one typed when no group is selected. Groups are made by the switch.
class TQoSScheduleGroupForm : public TBasicForm {
    Q_OBJECT
public:
    explicit TQoSScheduleGroupForm(QWidget* owner);

    FeatureRequest* GroupRequest = nullptr;

private:
    void EditClick();
};
