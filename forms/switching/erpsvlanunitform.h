#pragma once

#include "framework/basicform.h"

#include <array>
#include <string>
#include <string_view>

class QCheckBox;
class QLineEdit;

// The check of one protected-VLAN block's list text (block 1 to 8): every VLAN of it within the block
// (0 alone for none); false, too, for a list that does not parse (a reversed range, a range from 0, a
// word). The message the dialog shows when it fails.
bool VlanBlockListValid(int block, std::string_view list);
std::string VlanBlockMessage(int block);

// The ERPS ring table: one row per ring, keyed by its R-APS VLAN ID. With no ring selected only the VLAN
// ID takes input and Add creates the ring (the switch holds at most four); with a ring selected its
// writable columns take input, and Edit writes those whose box is ticked, with the row status. The
// protected VLANs travel as eight 64-octet bitmaps of 512 VLANs, shown and typed as VLAN lists (1-5,7);
// a block's list is checked when its box is ticked and before an Edit, and an Edit with a bad block
// sends nothing. The table is read again after every write, and nothing acts while it is read.
class TERPSVLANUnitForm : public TBasicForm {
    Q_OBJECT
public:
    explicit TERPSVLANUnitForm(QWidget* owner);

    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    void CheckButtonClick();
    void UncheckButtonClick();
    // The check of block k (1 to 8): nothing unless its box is ticked and its edit holds a list; a list
    // outside the block puts the ring's list back, shows the block's message and gives the edit the focus.
    bool CheckVlanBlock(int block);

private:
    void ListView1Click(bool rowSelected);
    void PrepareAddEditor();
    void PrepareEditEditor();
    QLineEdit* BlockEdit(int block) const;
    QCheckBox* BlockBox(int block) const;

    // The selected ring's block lists, put back by a failed check.
    std::array<QString, 8> savedBlocks_;
};
