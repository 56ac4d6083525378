#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

#include <optional>
#include <string_view>

class TMSTPPortStateForm;

// The writes of the port state edit dialog for the switch's STP version: stp and rstp take the row's
// writable columns in one SET without the administration hello time; mstp takes that hello time alone
// first, then the other writable columns. Nothing for a version that has not been read.
std::optional<WritePlan> PortStateWritePlan(std::string_view stpVersion);

// The row editor of the MSTP port state table: the selected port's settings, of which Set writes the
// writable ones through the list dialog's request, in the SETs the STP version asks for, and the table
// is read again. It stays open with what was typed unless the write succeeded.
class TMSTPPortStateEditForm : public TFeatureSubDialog {
    Q_OBJECT
public:
    explicit TMSTPPortStateEditForm(TMSTPPortStateForm& list);

private:
    bool VersionRead();

    TMSTPPortStateForm& list_;
};

// The MSTP port state table: every port's spanning-tree settings, with the switch's STP version read
// alongside; Edit (or a double click) opens the selected port in the edit dialog. Nothing acts, and the
// dialog does not close, while the table is being read or written.
class TMSTPPortStateForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TMSTPPortStateForm(QWidget* owner);

    FeatureRequest* StpVersionRequest = nullptr;
    FeatureRequest* PortStateRequest = nullptr;
    TMSTPPortStateEditForm* EditForm = nullptr;

    // The STP version as read ("stp", "rstp", "mstp"), empty before it has been read.
    QString StpVersion() const;
    void btnEditClick();

private:
    // What the version's writes never send only shows in the edit dialog (the administration hello time
    // of stp and rstp).
    void FollowStpVersion();
};
