#pragma once

#include "framework/aclprofiledialog.h"

class QLabel;
class QPushButton;

// ACL > Packet Content Profile Table: the packet content profile (source and destination MAC, outer tag,
// and the user-defined bytes of "Config UDB mask"), created whole and deleted whole. The switch holds
// one such profile: while one is listed the editor takes no input and Add is disabled, as the note under
// the editor says.
class TPktContentOption3ProfileForm : public TAclProfileDialog {
    Q_OBJECT
public:
    explicit TPktContentOption3ProfileForm(QWidget* owner);

    QPushButton* OffsetButton = nullptr;
    QLabel* Note = nullptr;

    // Whether the editor is locked because the one profile the switch holds is listed.
    bool ProfileExists() const;

private:
    void FollowProfiles();
    void OffsetClick();
};
