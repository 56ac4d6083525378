#pragma once

#include "framework/featureform.h"

#include <vector>

class AutoRefresh;
class QCheckBox;
class QComboBox;
class QPushButton;
class ReportListView;
struct MibArray;

// The two EtherLike port dialogs: a list of every port's MAC control functions (dot3ControlTable) or
// pause settings (dot3PauseTable), and for the port selected its live counters, read again on their own
// at the interval chosen (none, 2 s to 1 min). Counter reads never hold the window: a tick that finds
// the last read still under way is skipped. The pause dialog also writes the selected port's
// administrative pause mode.
struct Dot3Variant {
    const char* Name = nullptr;
    int Width = 0;
    int Height = 0;
    const MibArray* PortTable = nullptr;
    const MibArray* Counters = nullptr;
    // The rows of the counter list, one per counter in the order of the counter array.
    std::vector<const char*> CounterRows;
    const char* RowCounter = nullptr;
    // The pause dialog: the mode and the Set and Stop buttons.
    bool Pause = false;
};

class TDot3TableForm : public TFeatureForm {
    Q_OBJECT
public:
    TDot3TableForm(QWidget* owner, const Dot3Variant& variant);

    FeatureRequest* PortTableRequest = nullptr;
    FeatureRequest* CounterRequest = nullptr;
    AutoRefresh* Timer1 = nullptr;
    QComboBox* cbxInterval = nullptr;
    ReportListView* ListView2 = nullptr;

    // The interval choice: item 0 stops the refresh, items 1 to 5 refresh every 2, 5, 10, 30 or 60 s.
    void cbxIntervalChange(int item);
    // No counters and no refresh any more, the port's details emptied.
    void ClearDetails();
    // Writes the selected port's administrative pause mode (pause dialog).
    void btnSetClick();

private:
    void SelectionChanged();
    void ShowCounters(const VkSNMPError& error);
    void MarkGetComplete();
    void ShowCounterValues(const std::vector<QString>& values);

    Dot3Variant variant_;
    std::vector<QCheckBox*> functionBoxes_;
};

// The control dialog: the MAC control functions each port supports and the selected port's count of
// received MAC control frames with an unknown opcode.
class Tdot3ControlForm : public TDot3TableForm {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(QWidget* owner);
};

// The pause dialog: each port's administrative and operational pause mode and the selected port's pause
// frames in and out.
class Tdot3PauseForm : public TDot3TableForm {
    Q_OBJECT
public:
    explicit Tdot3PauseForm(QWidget* owner);
};
