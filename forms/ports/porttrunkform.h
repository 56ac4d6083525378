#pragma once

#include "framework/featureform.h"

#include <optional>

class QComboBox;
class QLineEdit;
class UnitPortGrid;

// The switch's trunk groups (the trunk table of its model): a list of the groups, and an editor that adds
// a group (index 1 to 14, master port, two to eight member ports, trunk type, and whether it is enabled),
// changes the selected one and deletes it. Every change is checked before anything is sent. The master
// port is typed as the port of its unit: on a stacked switch the group's unit is kept, and the member
// ports of every unit are on their own tabs.
class TPortTrunkForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPortTrunkForm(QWidget* owner);

    FeatureRequest* TrunkRequest = nullptr;

    void BT_AddClick();
    void SetBtnClick();
    void BT_DeleteClick();

private:
    enum class Mode { Set, Add };

    // The checks of an Add or a Set in their order; the master port number to write, or nothing after a
    // refusal (already shown).
    std::optional<int32_t> ValidateEntry(Mode mode);
    // The master port's unit and port: within the unit's front ports, else "set valid master port".
    bool CheckMasterPort(int32_t unit, int32_t port);
    // Two to eight members ticked; a ninth box ticked is unticked again.
    bool CheckMembers();
    // Another group (not the selected one) whose master port is that number.
    bool MasterOfAnotherGroup(int32_t masterPort) const;
    // The selected group shown in the editor: its master port split into unit and port, its state.
    void LV_PortTrunkClick(int row);

    QLineEdit* PortEdit = nullptr;
    QLineEdit* UnitEdit = nullptr;
    QLineEdit* ED_Index = nullptr;
    QLineEdit* ED_MasterPort = nullptr;
    QComboBox* ComboBox1 = nullptr;
    UnitPortGrid* Members = nullptr;
};
