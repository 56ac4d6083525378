#pragma once

#include "framework/featurespec.h"
#include "framework/writesequence.h"

#include <functional>
#include <vector>

#include <QDialog>

class FeatureRequest;
class QFormLayout;
class QPushButton;
class QTabWidget;

// An Add or Edit dialog of a list dialog. It has no request of its own: its fields are bound to the list
// dialog's request, so a selected row fills them, and its Set writes through that request (with the
// request's gate and status target). A write that succeeds closes it and the list is read again as the
// plan says; any other outcome leaves it open with what the user typed (a refusal was shown, a broken
// input rule has the focus). The list dialog makes it once and owns it.
struct SubDialogSpec {
    const char* Name = nullptr;
    const char* Caption = nullptr;
    std::vector<Field> Fields;
    // The captions of the button that writes and of the one that closes without writing.
    const char* SetCaption = "Set";
    const char* CloseCaption = "Cancel";
    // Runs as the dialog opens, once its fields are emptied (adding) or show the selected row (editing):
    // the values and enabled states a new entry starts with, the caption of the mode.
    std::function<void(bool adding)> OnOpen;
    // The checks before the write, in order (framework/validationlist.h); a failed one stops it.
    std::function<bool()> Check;
    // The write of the Set button, made when it is pressed (so it may depend on Add or Edit mode).
    std::function<WritePlan(bool adding)> Plan;
    // Instead of a plan, a write of the dialog's own that a plan does not describe (a SET shown with a
    // progress, framework/progressformwrite.h): it writes through the list's request and tells how it went.
    std::function<WriteOutcome(bool adding)> Run;
};

class TFeatureSubDialog : public QDialog {
    Q_OBJECT
public:
    TFeatureSubDialog(QWidget* listDialog, FeatureRequest& request, SubDialogSpec spec);

    // Shows the dialog modally. Adding: its fields are emptied and its index fields take input; editing:
    // they show the selected row, index fields read-only. Returns whether a write succeeded.
    bool Open(bool adding);
    // The Set button's action: the checks, then the write; closes the dialog when it was written.
    WriteOutcome Write();

    bool Adding() const { return adding_; }
    WriteOutcome LastOutcome() const { return lastOutcome_; }
    QPushButton* SetButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void LockIndexFields(bool locked);
    // Whether every index variable has a field here: editing, those locked fields name the row, so a
    // write still reaches it when a read after a failed write has dropped the list's selection.
    bool ShowsIndex() const;

    FeatureRequest& request_;
    SubDialogSpec spec_;
    QFormLayout* rows_ = nullptr;
    QTabWidget* pages_ = nullptr;
    bool adding_ = true;
    WriteOutcome lastOutcome_ = WriteOutcome::NotReady;
};
