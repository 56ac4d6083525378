#pragma once

#include "framework/featureform.h"

// The two PIM-SM register timers. The switch keeps the probe time below half the suppression time at
// every step, so Set writes them one at a time, in the order that keeps that rule.
class TPIMmgmtInform : public TFeatureForm {
    Q_OBJECT
public:
    explicit TPIMmgmtInform(QWidget* owner);

    FeatureRequest* TimerRequest = nullptr;

    void SetTimes();
};
