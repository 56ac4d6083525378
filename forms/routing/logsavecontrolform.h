#pragma once

#include "framework/featureform.h"

// How the switch saves its log: at a time interval, on demand or when a log is triggered; the interval
// takes input only for the first.
class TLogSaveControlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TLogSaveControlForm(QWidget* owner);

    FeatureRequest* SaveRequest = nullptr;

    void SetClick();
    // The interval edit follows the method chosen.
    void MethodChange();
};
