#pragma once

#include <optional>
#include <string>
#include <vector>

class VkSNMPVarList;

// What the switch held of the values a feature dialog shows, as its reads brought them (before a row hook
// gave them the dialog's own forms): of scalars and given instances, each variable as the last read that
// asked it brought it, with the instance read; of a table, each row of its list as the walk brought it,
// with the row's index. Before a write sends a value as it was shown, the kit checks against them that the
// switch still holds it (framework/stillheldcheck.h).
class ShownValues {
public:
    struct Read {
        // What the values are of: the instance suffix of scalars and given instances; of a row, its index
        // as dotted sub-identifiers.
        std::string Instance;
        // Per variable, the value text as read; none where no read brought one.
        std::vector<std::optional<std::string>> Values;
    };

    // A read of scalars or given instances brought these variables of the list.
    void TakeScalars(const VkSNMPVarList& list, const std::vector<int>& read);
    // A table is read again: the rows its list showed go.
    void ForgetRows() { rows_.clear(); }
    // The walk brought the list's row `row` (its rows are added in the order they come), of that index.
    void TakeRow(int row, std::string index, const VkSNMPVarList& list);

    // The scalars as read; null before any read.
    Read* Scalars();
    // The list's row `row` as the walk brought it; null where the list (of `rowCount` rows) does not hold
    // the rows the walk brought, or the row's index could not be told.
    Read* Row(int row, int rowCount);

private:
    Read scalars_;
    std::vector<Read> rows_;
};
