#pragma once

#include "framework/writesequence.h"

#include <vector>

class FeatureRequest;

// The SNMP values that create and remove a row of a table with a status column. The kit selects them
// in the status combo box through the variable's option list, so the item's position never matters.
struct RowStatusValues {
    int Create = 4;
    int Destroy = 6;
    // The status of a row in service.
    int Active = 1;
};
// RowStatus: createAndGo creates a row, destroy removes it, active puts it in service.
inline constexpr RowStatusValues kRowStatusValues{4, 6, 1};
// The static tables' status (static filtering entries, static routes): permanent (valid) creates a
// row and is what a row in service holds, invalid removes it.
inline constexpr RowStatusValues kStaticStatusValues{3, 2, 3};

// What a delete writes besides the status.
enum class DeleteWrites { StatusAlone, StatusAndColumns };
// What a change writes besides the columns: nothing, or the active status (a row the switch holds out
// of service is put back into service).
enum class ChangeWrites { ColumnsAlone, ColumnsAndActive };

// The steps of the three row writes of a table whose RowSpec names its status variable.
// Create: the status combo shows the create value just before the SET, which carries the row's
// columns but those left out.
WriteStep CreateRowStep(FeatureRequest& request, std::vector<int> leaveOut = {});
// Change: the row's columns but those left out. Alone, the status is left out, so the change never
// writes the row status, whatever its combo shows; with the active status, the combo shows the active
// value just before the SET, which carries it.
WriteStep ChangeRowStep(FeatureRequest& request, std::vector<int> leaveOut = {},
                        ChangeWrites what = ChangeWrites::ColumnsAlone);
// Delete: the status combo shows the destroy value just before the SET, which carries the status
// alone or with the other columns as the editor shows them.
WriteStep DeleteRowStep(FeatureRequest& request, DeleteWrites what = DeleteWrites::StatusAlone);
// Whether the status combo shows that SNMP value.
bool StatusShows(const FeatureRequest& request, int value);

// The three row actions of a table's buttons.
enum class RowAction { Create, Change, Delete };

// What a row action writes: its step (the variables it leaves out, what a change or a delete sends
// besides the columns or the status), and the read after it. ThenChange: a create makes the row alone
// with the variables left out, then writes every column of it in a change of its own, so that a create
// the switch refuses (the row exists) overwrites nothing.
struct RowWrite {
    std::vector<int> LeaveOut;
    ChangeWrites Change = ChangeWrites::ColumnsAlone;
    DeleteWrites Delete = DeleteWrites::StatusAlone;
    bool ThenChange = false;
    ReReadAfterWrite ReRead = ReReadAfterWrite::Always;
};

// The plan of a row action: its step (or, of a create ThenChange, the create and the change) and its read.
WritePlan RowActionPlan(FeatureRequest& request, RowAction action, const RowWrite& write);
