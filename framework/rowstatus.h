#pragma once

#include "framework/writesequence.h"

#include <vector>

class FeatureRequest;

// The SNMP values that create and remove a row of a table with a status column. The kit selects them
// in the status combo box through the variable's option list, so the item's position never matters.
struct RowStatusValues {
    int Create = 4;
    int Destroy = 6;
};
// RowStatus: createAndGo creates a row, destroy removes it.
inline constexpr RowStatusValues kRowStatusValues{4, 6};
// The static tables' status (static filtering entries, static routes): permanent (valid) creates a
// row, invalid removes it.
inline constexpr RowStatusValues kStaticStatusValues{3, 2};

// What a delete writes besides the status.
enum class DeleteWrites { StatusAlone, StatusAndColumns };

// The steps of the three row writes of a table whose RowSpec names its status variable.
// Create: the status combo shows the create value just before the SET, which carries the row's
// columns but those left out.
WriteStep CreateRowStep(FeatureRequest& request, std::vector<int> leaveOut = {});
// Change: the status is left out, so a change never writes the row status, whatever its combo shows.
WriteStep ChangeRowStep(const FeatureRequest& request, std::vector<int> leaveOut = {});
// Delete: the status combo shows the destroy value just before the SET, which carries the status
// alone or with the other columns as the editor shows them.
WriteStep DeleteRowStep(FeatureRequest& request, DeleteWrites what = DeleteWrites::StatusAlone);
// Whether the status combo shows that SNMP value.
bool StatusShows(const FeatureRequest& request, int value);
