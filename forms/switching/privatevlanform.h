#pragma once

#include "framework/featureform.h"

#include <utility>
#include <vector>

struct MibArray;

// The two Private VLAN tables: the Private VLANs (ID, name, promiscuous and trunk ports) and the
// secondary VLANs of each (type isolated or community, ports). Each is a list with an editor below it:
// Add creates the row typed in the index edits, Edit writes the selected row with the row status
// active, Delete removes it (no confirmation); the table is read again after every write. A write is
// refused with "Get data not complete" while the table is being read, so that no action meets a list
// that a walk is replacing.
struct PrivateVlanTable {
    const char* Name = nullptr;
    int Width = 0;
    int Height = 0;
    const MibArray* Array = nullptr;
    std::vector<Field> Fields;
    int Status = -1;
    // The note under the edits (bold red).
    const char* Note = nullptr;
    // The checks of Add, in order: a field whose text is empty shows the message.
    std::vector<std::pair<int, const char*>> Required;
    // What Add leaves out, and a name left out too when it is empty (-1: none).
    std::vector<int> AddLeavesOut;
    int NameVar = -1;
    // The port boxes take input only while a row is selected.
    bool PortsWithRowOnly = false;
};

class TPrivateVlanTableForm : public TFeatureForm {
    Q_OBJECT
public:
    TPrivateVlanTableForm(QWidget* owner, const PrivateVlanTable& table);

    FeatureRequest* TableRequest = nullptr;

    void btnSetClick();
    void btnEditClick();

private:
    void EnablePortBoxes(bool enabled);

    PrivateVlanTable table_;
};

// Private VLAN Settings.
class TPrivateVLANForm : public TPrivateVlanTableForm {
    Q_OBJECT
public:
    explicit TPrivateVLANForm(QWidget* owner);
};

// Secondary VLAN Settings.
class TSecondaryVlanForm : public TPrivateVlanTableForm {
    Q_OBJECT
public:
    explicit TSecondaryVlanForm(QWidget* owner);
};
