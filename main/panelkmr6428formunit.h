#pragma once

#include "main/frontpanelform.h"

// The front panel of the KMR-6400-28: square LEDs, 24 copper ports and four combo ports.
class TPanelKMR6428Form : public TFrontPanelForm {
public:
    TPanelKMR6428Form(QWidget* owner, QLabel* statusPanel);
};
