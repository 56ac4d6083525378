#pragma once

#include "main/frontpanelform.h"

// The front panel of the KMR-6400-52: one row of 52 triangular port LEDs, apex up for odd ports and
// down for even ones, 48 copper ports and four fibre ports.
class TPanelKMR6452Form : public TFrontPanelForm {
public:
    TPanelKMR6452Form(QWidget* owner, QLabel* statusPanel);

    // Gives every port LED panel its triangle.
    void ShapePortLeds();

protected:
    void showEvent(QShowEvent* event) override;
    // Stops polling, lets a read in flight end and frees the LED request.
    void closeEvent(QCloseEvent* event) override;
};
