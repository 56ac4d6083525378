#pragma once

#include "framework/featureform.h"

class QAbstractButton;

// The switch's telnet and web servers, on or off, and their TCP ports, in the managed model's own
// subtree: a field takes part in Set Checked when its box is ticked; a server switched off takes no
// port. On a device that is neither model there is nothing to read or write.
class TTCPWEBForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TTCPWEBForm(QWidget* owner);

    FeatureRequest* PortRequest = nullptr;

    void SetCheckedClick();
    void ClearCheckedClick();

private:
    // A server switched off empties its port and takes the port out of Set Checked; switched on, the
    // port is offered again.
    void FollowState(int stateVar, int portVar, int32_t disabled, int32_t enabled);
};
