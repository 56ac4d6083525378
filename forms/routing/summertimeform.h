#pragma once

#include "framework/guiconfigform.h"
#include "framework/snmpeditorpanel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class FeatureRequest;
class QComboBox;
class QLineEdit;
class VkOptionList;

// The switch's summer time, on the generic editor: the mode (disabled, repeating or annual), the offset
// in minutes, and the start and end points of the mode in use. Each point is one cell of small controls
// bound to the parts of its octet string: month, week of the month, day of the week, hour and minute of
// a repeating point; day, month, hour and minute of an annual one. A write sends the status first and,
// once the switch has taken it, the offset and the shown points.
class TSummerTimeForm : public TConfigForm {
    Q_OBJECT
public:
    explicit TSummerTimeForm(QWidget* owner);
    ~TSummerTimeForm() override;

    std::unique_ptr<FeatureRequest> SummerRequest;
    TSNMPEditorPanel* Editor = nullptr;

    // Reads the status alone, shows its rows, then reads the offset and the shown points.
    void ReadSettings();
    // Shows the point rows of the chosen status; the others are hidden and unticked.
    void ShowRowsForStatus();
    // The user picked a status: its point rows are shown, and those not read since the last Refresh are
    // read from the switch.
    void StatusPicked();
    // The editor's Set Checked: the checks, then the status, then the offset and the points. The outcome of
    // the last write sent, or why nothing was sent.
    SetCheckedOutcome SetCheckedClick();

    // The controls of a point's cell, left to right (Repeat: month, week, day, hour, minute; Annual: day,
    // month, hour, minute); the cell's panel first.
    struct Cell {
        QWidget* Panel = nullptr;
        std::vector<QComboBox*> Lists;
        std::vector<QLineEdit*> Edits;
    };
    std::array<Cell, 4> Cells;

protected:
    bool event(QEvent* event) override;

private:
    // The width of the editor's controls, and so of a point's cell.
    int CellWidth() const;
    void BuildRepeatCell(int row);
    void BuildAnnualCell(int row);
    // The next part of a cell: a list bound to the octets at `octet`, or an edit of one octet with its hint.
    void AddList(Cell& cell, int row, int octet, int32_t syntax, const VkOptionList* options);
    void AddEdit(Cell& cell, int row, int octet, const char* hint);
    // The hour and minute edits of a cell, bound to the octet and the one after it, with a bold ":"
    // between them.
    void AddClockEdits(Cell& cell, int row, int octet);
    // The row's edit replaced by an empty panel of its size and place, whose parts stand side by side.
    Cell& ReplaceRowEdit(int row);
    bool ValidateSettings();
    // A cell's text is empty when any of its parts is, so that the editor refuses a ticked, empty cell.
    void MarkEmptyCells();
    bool RowTicked(int row) const;
    // Writes the ticked rows among those given; every other variable is left out.
    SetCheckedOutcome WriteRows(const std::vector<int>& rows);
    // The point rows of the status the editor shows.
    std::vector<int> ShownPointRows() const;
    // Reads the variables given; a failure is told in the status line.
    void ReadOnly(const std::vector<int>& vars);

    // The point rows read since the last Refresh.
    std::vector<int> pointsRead_;
};
