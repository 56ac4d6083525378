#pragma once

#include "framework/featureform.h"
#include "framework/featuresubdialog.h"

// The layer-3 IP interfaces of the managed model's own table: the list and an add/edit dialog whose
// fields take part in a write when their boxes are ticked. The "System" interface cannot be deleted.
// Nothing acts, and the dialog does not close, before the table's read has ended. On a device that is
// neither model there is no table.
class TIpCtrlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpCtrlForm(QWidget* owner);

    FeatureRequest* IpRequest = nullptr;
    // The add/edit dialog (TIPCtrlEdtForm of the layout), bound to the list's request.
    TFeatureSubDialog* EditForm = nullptr;

    void AddClick();
    void EditClick();
    void DeleteClick();

private:
    void ShowMode(bool adding);
    // The interface the list shows selected is "System".
    bool SystemSelected() const;
    bool ValidateAdd();
    bool ValidateEdit();
    bool CheckAddressAndMask(bool adding);
    WritePlan InterfacePlan(bool adding);
};
