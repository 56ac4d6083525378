#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"
#include "framework/validationlist.h"

#include <cstdint>

// The switch's syslog servers (indexes 1 to 4): the list, an add/edit dialog and Delete. A server's UDP
// port is 514 or from 6000 to 65535, and no two servers share an IP address. The edit dialog closes only
// after a successful write; otherwise it keeps what the user typed.
class TSystemLogHostForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TSystemLogHostForm(QWidget* owner);

    FeatureRequest* HostRequest = nullptr;
    // The add/edit dialog (TLogHostEditForm of the layout), bound to the list's request.
    TFeatureSubDialog* EditForm = nullptr;

    void EditButtonClick();

private:
    void ShowMode(bool adding);
    bool ValidateAdd();
    bool ValidateEdit();
    WritePlan HostPlan(bool adding);
    // The check that an address type chosen (ipv4 or ipv6) matches the form of the address typed: both
    // go out in one SET, and the switch would take a mismatch as an address of the other family.
    ValidationRule AddressTypeRule(int32_t type, bool adding);
    // Whether a listed server other than the one at `index` has that IP address.
    bool AddressListed(const QString& address, const QString& index = {}) const;
    // The listed row of that index, or -1.
    int RowOfIndex(const QString& index) const;
};
