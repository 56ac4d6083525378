#pragma once

#include "framework/featureform.h"

// The switch's SMTP client: its state, server, sender and test message, and sending a test mail, which
// takes the switch a while: a progress is shown until the switch has had the time, or closes at once
// with the error when the switch refuses. The dialog captions itself.
class TSMTPControlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TSMTPControlForm(QWidget* owner);

    FeatureRequest* SmtpRequest = nullptr;

    void SetClick();

private:
    // Sends the test mail when the user confirms (`outcome` the write's); false when SMTP is off, which
    // ends the click.
    bool SendTestMail(WriteOutcome& outcome);
};
