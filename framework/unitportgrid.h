#pragma once

#include "snmp/sessionports.h"

#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

class QCheckBox;
class QTabWidget;
class QTimer;
class TStackingPortUitForm;
class VkSNMPRequest2Edits;

// StackUnit and SessionStackUnits, the units a grid shows: snmp/sessionports.h.

// Port check boxes for every unit of a stack, bound to one port-list variable: use it for a port-list
// column of a table that spans the stack (forwarding and filtering tables). A dialog that edits the
// ports of one switch uses the unit/port selector (TStackingPortUitForm) instead.
//
// One tab per unit, captioned "Unit<n> <module name>", shows as many boxes as the unit has ports, in the
// selector's layout. Box p of unit u stands for bit (u - 1) x 64 + p - 1 of the port list (bit 0 the most
// significant bit of the first octet); the grid covers 512 positions when the switch is stacked and 64
// otherwise. Ports the grid does not show keep their bits when it writes.
//
// A stack whose unit table is still empty when the grid is made (the main window's read has not ended):
// the grid starts a read of the table and shows its units as soon as that read has ended, with the
// port list it was last given, so that a dialog never stays without its ports.
class UnitPortGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxUnits = 8;
    // How often a grid waiting for the unit table looks whether its read has ended.
    static constexpr int kUnitTablePollMs = 50;

    // The units of the session (SessionStackUnits); on a stack with an empty unit table, those the
    // table's read brings.
    explicit UnitPortGrid(QWidget* parent);
    // Given units; stacked sets the number of positions. Units outside 1 to 8 and repeated units are
    // left out.
    UnitPortGrid(QWidget* parent, const std::vector<StackUnit>& units, bool stacked);

    const std::vector<StackUnit>& Units() const { return units_; }
    // 512 for a stack, 64 for one switch.
    int PositionCount() const { return positions_; }
    // The box of the port, or null for a port the grid does not show.
    QCheckBox* PortBox(int unit, int port) const;
    QTabWidget* UnitTabs() const { return tabs_; }

    // Ticks the boxes of the ports whose bits are set; bits the octets do not reach read as clear.
    void ShowPortList(std::string_view octets);
    // The octets of `kept` with the bits of the shown ports replaced by their boxes.
    std::string PortList(std::string_view kept) const;
    void UncheckAll();
    // The boxes show the ports and never take a tick (the unit tabs still switch).
    void SetDisplayOnly(bool displayOnly);
    // Whether the grid waits for the read of the unit table, and the message of a read that could not
    // start (empty otherwise).
    bool WaitsForUnits() const;
    const std::string& UnitReadFailure() const { return readFailure_; }

private:
    void Build(const std::vector<StackUnit>& units);
    // Once the unit table's read has ended, the units it brought.
    void TakeUnitsWhenRead();

    std::vector<StackUnit> units_;
    // Per unit of units_, its selector; its 64 boxes are the unit's ports 1 to 64.
    std::vector<TStackingPortUitForm*> selectors_;
    QTabWidget* tabs_ = nullptr;
    int positions_ = 64;
    bool displayOnly_ = false;
    // The port list shown last, shown again when the units arrive.
    std::string shown_;
    std::string readFailure_;
    QTimer* unitWait_ = nullptr;
};

// Binds a port-list variable of the request to the grid: a read shows the list on the boxes, a write
// sends the boxes over the value it replaces (the selected row's, a scalar's last read; a new row starts
// from no port), so that ports the grid does not show are written as they were.
void BindUnitPortGrid(VkSNMPRequest2Edits& request, int i, UnitPortGrid* grid);
