#pragma once

#include "framework/featureform.h"

class FeatureRequest;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ReportListView;
class RowEditor;

// The protocol VLAN group table: each row maps a frame type and a protocol value to a group ID. Groups are
// added (row status createAndGo) and deleted (destroy); a row is never changed. The request is blocking:
// every read and write holds the dialog until it is answered.
class TProtocolVLANGroupForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TProtocolVLANGroupForm(QWidget* owner);
    ~TProtocolVLANGroupForm() override;

    FeatureRequest* GroupRequest = nullptr;
    ReportListView* ListView1 = nullptr;
    QComboBox* TypeComboBox = nullptr;
    QLineEdit* ValueEdit = nullptr;
    QLineEdit* IDEdit = nullptr;
    QComboBox* RowComboBox = nullptr;
    QLabel* Static = nullptr;
    QPushButton* GetButton = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* btn1 = nullptr;

    // The "Refresh" button.
    void GetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void ClearEditor();

protected:
    void FormClose() override;

private:
    RowEditor* rows_ = nullptr;
};
