#pragma once

#include "framework/featureform.h"

#include <optional>

class QAbstractButton;

// The CPU protection (Wardane) engine: rising and falling CPU-load thresholds, mode and alarm state, each
// written only when its box is ticked, and the current state. The ticked settings are written one per SET
// in an order that keeps the falling threshold below the rising one on the switch: a lowered falling
// threshold goes first. The first SET the switch refuses ends the write.
class TWardaneCtrlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TWardaneCtrlForm(QWidget* owner);

    FeatureRequest* WardaneRequest = nullptr;

    void btnSetClick();
    // The ticked thresholds must lie from 20 to 100; the first that does not is reported.
    bool ValidateThresholds();

private:
    // Set is enabled while at least one box is ticked.
    void ChangeSetState();
    void SetAllBoxes(bool ticked);
    bool Ticked(int var) const;

    // The falling threshold as last read, when the read gave one.
    std::optional<int> fallingRead_;
};

// SSL: its state, the cache time-out and four cipher suites, each enabled or disabled, which the switch
// keeps as four bits of one octet.
class TSSLManagementForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TSSLManagementForm(QWidget* owner);

    FeatureRequest* SslRequest = nullptr;

    void btnSetClick();
    // Shows the cipher suites read on their four lists.
    void ShowCipherSuites();
};
