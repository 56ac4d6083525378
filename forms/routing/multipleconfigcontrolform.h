#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

// The switch's configuration slots, with an edit dialog that applies an action to one of them: make it
// the active configuration (which takes the switch some time: a progress is shown, closing at once with
// the error when the switch refuses), delete it, apply it, or use it as the boot configuration. Every
// outcome is added to the memo.
class TMultipleConfigControlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TMultipleConfigControlForm(QWidget* owner);

    FeatureRequest* ConfigRequest = nullptr;
    // The edit dialog (TMultiConfigControlEditForm of the layout), bound to the list's request.
    TFeatureSubDialog* EditForm = nullptr;

    void EditClick();

private:
    WriteOutcome WriteAction();
};
