#pragma once

#include "framework/busygate.h"
#include "framework/featureform.h"
#include "framework/roweditor.h"
#include "framework/writesequence.h"

#include <memory>
#include <vector>

class FeatureRequest;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ReportListView;
class TStackingPortUitForm;

// What the two static filtering dialogs share: a list of entries (filtering database ID, MAC address,
// receive port, port list, status) over one asynchronous request, an editor with the VLAN ID, the MAC
// address and the status, and a port tab. An entry is created with the status permanent and removed by
// writing the status invalid; a write addresses the selected entry, or, in Add mode, the entry typed
// (receive port 0). Every write is refused while the request is busy.
class TStaticFilterForm : public TFeatureForm {
    Q_OBJECT
public:
    // Variables of both tables.
    enum Var { kVlanId = 0, kMac = 1, kReceivePort = 2, kPorts = 3, kStatus = 4 };
    // Items of the status combo box.
    static constexpr int kInvalidItem = 1;

    // The dialog's own names and sizes.
    struct Layout {
        const char* FormName;
        int Width;
        int Height;
        const char* ArrayKey;
        const char* ListName;
        const char* VidName;
        const char* MacName;
        const char* MacCaption;
        const char* StatusName;
        const char* PagesName;
        const char* PortTab;
        StatusKind StatusAt;
        // Whether Refresh also returns the editor to Add mode and empties it.
        bool RefreshClearsEditor;
    };

    ~TStaticFilterForm() override;

    FeatureRequest* Request = nullptr;
    ReportListView* List = nullptr;
    QLineEdit* VidEdit = nullptr;
    QLineEdit* MacEdit = nullptr;
    QComboBox* StatusCombo = nullptr;
    TStackingPortUitForm* Selector = nullptr;
    QTabWidget* Pages = nullptr;
    QLabel* ST_Count = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* CloseButton = nullptr;

    // Unticks the ports and empties the VLAN ID, the MAC address and the status.
    void ClearEditor();

protected:
    TStaticFilterForm(QWidget* owner, const Layout& layout);

    // After the dialog's own buttons were added: the row editor (the controls it locks in Edit mode, and
    // how), the refresh and close buttons, and the first read.
    void Finish(std::vector<QWidget*> locked, RowEditor::Lock lock, std::vector<QWidget*> addButtons,
                std::vector<QWidget*> rowButtons);
    // The dialog's write: refused while the request is busy, then the plan, then Add mode again.
    void Write(const WritePlan& plan);
    void Refresh();
    void FormClose() override;

    RowEditor* Rows = nullptr;

private:
    bool refreshClearsEditor_ = false;
    std::unique_ptr<BusyGate> busy_;
};
