#pragma once

#include "framework/featureform.h"
#include "framework/featurerequest.h"

// The queue bandwidth table's request: a maximum rate of 0 (no limit) reads "No Limit" in the list.
class CoSBrandWidthNewRequest2Edits : public FeatureRequest {
public:
    using FeatureRequest::FeatureRequest;

    static constexpr const char* kNoLimit = "No Limit";

    void OnRow() override;
    // The row's maximum rate "0" becomes "No Limit".
    void ShowNoLimit();
};

// QoS > Bandwidth Control > Queue Bandwidth Control Table: the maximum rate of every queue of every port,
// in Kbit/s; Edit writes the selected queue's rate, or 0 with "No Limit" ticked. Rows are made by the
// switch.
class TCoSBrandwidthctrlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TCoSBrandwidthctrlForm(QWidget* owner);

    CoSBrandWidthNewRequest2Edits* RateRequest = nullptr;

    // Whether the rate may be written: "No Limit" ticked, or a whole number from 64 to 1024000 (else
    // the message, false). A text that is no number raises the application exception.
    bool CheckRate();

private:
    void EditClick();
    void FollowRowMode(bool editMode);
};
