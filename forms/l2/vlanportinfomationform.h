#pragma once

#include "framework/busygate.h"
#include "framework/featureform.h"

#include <memory>
#include <string>

class FeatureRequest;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReportListView;

// 802.1Q VLAN port information: one row per port; Set writes the selected port's PVID, acceptable frame
// types, ingress filtering and GVRP status. The editor stays disabled after each read until a port is
// selected, and the port stays selected across the read that follows a Set.
class TVLanPortInfomationForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TVLanPortInfomationForm(QWidget* owner);
    ~TVLanPortInfomationForm() override;

    FeatureRequest* PortVlanRequest = nullptr;
    ReportListView* LV_dot1qPortVlanEntry = nullptr;
    QLineEdit* PortVLanID = nullptr;
    QComboBox* AcceptableFrameTypes = nullptr;
    QComboBox* IngressFiltering = nullptr;
    QComboBox* GvrpStatus = nullptr;
    QLabel* ST_Count = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* SetBtn = nullptr;
    QPushButton* btn1 = nullptr;

    void RefreshBtnClick();
    void SetBtnClick();

protected:
    void FormClose() override;

private:
    void ReselectPort();

    std::unique_ptr<BusyGate> busy_;
    // The port selected when Set was pressed, selected again once the table has been read again.
    std::string reselect_;
};
