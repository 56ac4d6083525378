#pragma once

#include "snmp/vksnmprequest2edits.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QPointer>

class QCheckBox;
struct MibVarDef;

// The request object of the feature dialogs: VkSNMPRequest2Edits with what every such dialog needs.
//
// - Port boxes: a port-list variable bound to check boxes (box k for port k + 1) is shown and written
//   through the port-list codec, so a value of any length shows the ports it holds, and a write keeps
//   every octet beyond the boxes as it was read.
// - Row identity: a write addresses the row selected in the bound list view, whatever the index edits
//   hold; only without a selected row (a new row) do the index values come from the controls.
// - Input rules: CheckInputRules applies the rule of every bound edit that takes part in the next write,
//   so that a value the user never left its edit with is refused as it would be on leaving.
// - Read failures: the end-of-read closure of a dialog runs after every read, blocking ones included, and
//   a failed read is shown in the status target before the closure runs.
class FeatureRequest : public VkSNMPRequest2Edits {
public:
    using EndOfRead = std::function<void(const VkSNMPError& error)>;

    FeatureRequest(QWidget* owner, const MibVarDef* defs, uint8_t kind, int32_t indexCount);

    // Variable i's bits on the boxes: box k shows bit k (the most significant bit of the first octet is
    // box 0).
    void BindPortBoxes(int i, const std::vector<QCheckBox*>& boxes);
    // The boxes show the variable's current value; a value that is no port list clears them.
    void FillPortBoxes();

    // Whether a write takes the index values from the selected row of the list view.
    bool IndexFromSelectedRow = true;
    // Values that a new row's index columns take when no control gives them one (an index column the
    // dialog has no control for, such as a receive port that is always 0 for a new entry).
    std::map<int, std::string> NewRowIndex;

    // Applies the input rule of each bound edit whose variable the next write sends (index edits
    // included) and that the user can change. The first breach is shown with the rule's message (or by
    // the rule's check function), the edit gets the focus, and the result is false.
    bool CheckInputRules();

    // The dialog's closure, run at the end of every read; a failed read is first shown as a status line.
    void SetEndOfRead(EndOfRead closure);
    // Reads the list (Get). A blocking read that fails is shown in the status target, and the end-of-read
    // closure runs after it; an asynchronous read ends through OnEndGet. Exceptions reach the caller.
    bool Read();
    // Drops every closure and handler of the dialog (its end-of-read and end-of-write closures, its list's
    // selection handlers): a dialog being destroyed calls it before its requests end.
    void DetachDialog();

    void OnRow() override;
    void PrepareSet() override;
    void AfterGet() override;
    void OnListViewSelect(ReportListView* sender, int row, bool selected) override;

private:
    struct PortBinding {
        int Var = 0;
        std::vector<QPointer<QCheckBox>> Boxes;
        // The octets shown last (a scalar keeps them for the next write).
        std::string Shown;
    };

    void EnablePortBoxes(bool enabled);
    void RetakeSelectedIndex();
    void ShowReadFailure(const VkSNMPError& error);

    std::vector<PortBinding> portBindings_;
    EndOfRead endOfRead_;
};
