#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

#include <functional>
#include <vector>

// The kit's own small dialogs, for the kit's tests: described as every feature dialog is.

// A request that counts the reads it starts.
class CountingRequest : public FeatureRequest {
public:
    using FeatureRequest::FeatureRequest;

    void BeforeGet() override {
        ++Reads;
        FeatureRequest::BeforeGet();
    }

    int Reads = 0;
};

struct KitTestOptions {
    bool Gate = true;
    bool Blocking = false;
    std::function<void(VkSNMPVarList& list)> OnRow;
    std::function<void(VkSNMPVarList& list)> BeforeWrite;
    std::function<void(bool editMode)> AfterModeChange;
    std::function<std::string(const std::string& typed)> DescriptionTake;
    RowGuard Guard = RowGuard::Gate;
};

// A table of profiles (index, description, row status) with the kit's Add, Set and Delete row actions, and
// the spanning tree algorithm of the connected model (a per-model scalar).
class TKitTestForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TKitTestForm(QWidget* owner, KitTestOptions options = {});

    CountingRequest* Profiles = nullptr;
    FeatureRequest* Algorithm = nullptr;
};

// The same table as a list alone, its rows added and changed through a sub-dialog that captions itself by
// its mode and writes the row status from a hidden field; a box stands beside its index.
class TKitListForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TKitListForm(QWidget* owner);

    FeatureRequest* Profiles = nullptr;
    TFeatureSubDialog* Editor = nullptr;
};

// The ports' VLAN settings, one row per port made by the switch.
class TKitPortForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TKitPortForm(QWidget* owner);

    CountingRequest* Ports = nullptr;
};

// A scalar number behind a "No Limit" box, and the static VLANs' egress ports on the stack's port grid.
class TKitBoxesForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TKitBoxesForm(QWidget* owner);

    FeatureRequest* Interval = nullptr;
    FeatureRequest* Vlans = nullptr;
};

// Per-rule counter states, one row per rule made by the switch, indexed by profile and access ID; the
// row written is selected again after the read, or (reselect false) the editor is emptied instead.
class TKitCounterForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TKitCounterForm(QWidget* owner, bool reselect = true);

    FeatureRequest* Counters = nullptr;
};

// In an editor of two columns: the static VLANs with fields that only show (the name, the egress ports on a
// selector, the forbidden ports on the stack's grid), the row status in a hidden combo box, the kit's Set and
// Delete buttons of a row, and the modes the editor went through; and the current VLANs, whose index only
// shows.
class TKitShowForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TKitShowForm(QWidget* owner);

    FeatureRequest* Vlans = nullptr;
    // The current VLANs, whose VLAN index only shows.
    FeatureRequest* Current = nullptr;
    // Every mode the editor entered, in order (false: Add mode, true: Edit mode).
    std::vector<bool> Modes;
};

// Registers TKitTestForm, TKitListForm, TKitPortForm, TKitBoxesForm and TKitShowForm.
void RegisterKitTestDialogs();
