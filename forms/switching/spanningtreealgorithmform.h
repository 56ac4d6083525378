#pragma once

#include "framework/featureform.h"

// The spanning tree algorithm: switches the bridge's spanning tree on or off. Switching it on asks
// first, and shows a progress while the switch works; a refused SET closes the progress and is shown.
// From the first confirmed switch-on the request waits 45 seconds for every answer, as the switch may
// take that long.
class TSpanningTreeAlgorithmForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TSpanningTreeAlgorithmForm(QWidget* owner);

    FeatureRequest* StateRequest = nullptr;

    void SetButtonClick();
};
