#pragma once

#include "framework/busygate.h"
#include "framework/datacompletegate.h"
#include "framework/featureform.h"

#include <memory>

class FeatureRequest;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ReportListView;
class RowEditor;
class TStackingPortUitForm;

// The 802.1Q static VLAN table: the list of static VLANs, and an editor that adds a VLAN (its name and
// its egress, forbidden egress and untagged ports on three port tabs), changes the selected one and
// deletes it. The next free local VLAN index is read at creation and by Refresh. Nothing acts, and the
// dialog does not close, before the table's read has ended.
class TVlanStaticForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVlanStaticForm(QWidget* owner);
    ~TVlanStaticForm() override;

    FeatureRequest* StaticTableRequest = nullptr;
    FeatureRequest* NextFreeIndexRequest = nullptr;
    ReportListView* LV_dot1qVlanStaticEntry = nullptr;
    QLineEdit* ED_VLANID = nullptr;
    QLineEdit* ED_VLANName = nullptr;
    QComboBox* Status = nullptr;
    QLabel* NextFreeLocalVlanIndex = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TStackingPortUitForm* EgressSelector = nullptr;
    TStackingPortUitForm* ForbiddenSelector = nullptr;
    TStackingPortUitForm* UntaggedSelector = nullptr;
    QLabel* ST_Count2 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnClose = nullptr;

    // False until the table's read has ended, and again from each write or refresh until the read after it
    // has ended.
    DataCompleteGate GetComplete{"Get data not complete", true};

    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void btnStopClick();
    void ClearEditor();

protected:
    void FormClose() override;

private:
    bool MayWrite();

    std::unique_ptr<BusyGate> tableBusy_;
    RowEditor* rows_ = nullptr;
};
