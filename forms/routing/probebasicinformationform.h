#pragma once

#include "framework/featureform.h"

// The RMON probe: its capabilities (a fixed list of the groups this program shows), its software
// revision, and its reset control.
class TProbeBasicInformationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TProbeBasicInformationForm(QWidget* owner);

    FeatureRequest* ProbeRequest = nullptr;
};
