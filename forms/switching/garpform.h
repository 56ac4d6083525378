#pragma once

#include "framework/featureform.h"

// The 802.1p GARP timers of every port: the list of ports with their join, leave and leave-all times,
// and the three times of the selected port in edits below it, which Set writes to that port. The timers
// follow their input rule (100 to 100000 milliseconds) before anything is sent; the table is read again
// after the write and the port stays selected. Refresh and Set do nothing while the table is being read
// or written; a click on the list stops a read under way.
class TGARPForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TGARPForm(QWidget* owner);

    FeatureRequest* GarpRequest = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
