#pragma once

#include "framework/featureform.h"

class FeatureRequest;
class QLabel;
class QPushButton;
class QTabWidget;
class ReportListView;
class RowEditor;
class TStackingPortUitForm;

// The 802.1Q current VLAN table, read-only: the VLANs in force, the egress and untagged ports of the
// selected one on two port tabs, and the VLAN deletes counter. Nothing is ever written.
class TVLanCurrentTableForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(QWidget* owner);
    ~TVLanCurrentTableForm() override;

    FeatureRequest* DeletesRequest = nullptr;
    FeatureRequest* CurrentTableRequest = nullptr;
    ReportListView* LV_dot1qVlanCurrentEntry = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* VlanNumDeletes = nullptr;
    QTabWidget* PageControl1 = nullptr;
    TStackingPortUitForm* EgressSelector = nullptr;
    TStackingPortUitForm* UntaggedSelector = nullptr;
    QLabel* ST_Count2 = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* btn1 = nullptr;

    void RefreshBtnClick();
    void ClearSelectors();

protected:
    void FormClose() override;

private:
    RowEditor* rows_ = nullptr;
};
