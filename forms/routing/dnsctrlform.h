#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

// The static host entries of the DNS relay in the managed model's own table: the list, an add dialog and
// Delete. An entry is created with State valid and removed with State invalid. Add and Delete pressed
// while the table is being read stop that read first, then write; the table is read again afterwards.
// On a device that is neither model there is no table.
class TDNSCtrlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TDNSCtrlForm(QWidget* owner);

    FeatureRequest* DnsRequest = nullptr;
    // The add dialog (TDNSCtrlAddForm of the layout), bound to the list's request.
    TFeatureSubDialog* AddForm = nullptr;

    void AddClick();
    void DeleteClick();

private:
    // A read under way is stopped and awaited, so that the user's write goes out at once.
    bool StopRead();
};
