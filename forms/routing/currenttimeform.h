#pragma once

#include "framework/featureform.h"

// The switch's clock: the time sources it has (its time capacity), the clock itself, which the user
// may set, and whether the clock is reset on reboot.
class TCurrentTimeForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TCurrentTimeForm(QWidget* owner);

    FeatureRequest* ClockRequest = nullptr;

    void SetButtonClick();

private:
    // The names of the time sources of a Time Capacity value read, in their edit.
    void ShowTimeCapacity(const VkSNMPVarList& list);
};
