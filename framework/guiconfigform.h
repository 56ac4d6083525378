#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>
#include <QEvent>
#include <QSize>

class QTabWidget;
class TSNMPEditorPanel;
class TSNMPListViewPanel;
class VkSNMPRequest2Edits;

// What kind of dialog a TConfigForm is; chosen once.
enum ConfigFormType : uint8_t { cfNone = 0, cfEditor = 1, cfListView = 2, cfPages = 3 };

// The message that starts the first read of a shown TConfigForm.
inline constexpr QEvent::Type WM_CONFIGFORM_REFRESH = static_cast<QEvent::Type>(0x8000 + 1234);

// The generic configuration dialog behind most menu commands: an editor of one group of variables, a
// list of table rows, or tabbed pages each holding an editor or a list, each over a request the caller
// gives it (the form does not own the requests). The first read runs once the dialog is on the screen,
// inside its modal loop, so that every setting the caller applied to the returned panels is in force; a
// page change reads that page's request; closing stops every request and waits until none is busy. A
// close asked for while a write waits its turn or runs lets the write go on and tell its outcome first;
// an outcome told after the user asked for the close is told in the main window as well (closedwrites.h).
// The requests must outlive the form until it has closed (or been deleted, which closes it).
class TConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit TConfigForm(QWidget* owner = nullptr);
    ~TConfigForm() override;

    TSNMPEditorPanel* SetEditor(VkSNMPRequest2Edits* request);
    // The Add and Delete arguments are a variable position (or -1) and an option text of that variable
    // (or null for no button).
    TSNMPListViewPanel* SetListView(VkSNMPRequest2Edits* request, int addIndex, const char* addValue,
                                    int deleteIndex, const char* deleteValue);
    void SetPages();
    TSNMPEditorPanel* AddEditorPage(const QString& caption, VkSNMPRequest2Edits* request);
    TSNMPListViewPanel* AddListViewPage(const QString& caption, VkSNMPRequest2Edits* request, int addIndex,
                                        const char* addValue, int deleteIndex, const char* deleteValue);

    // Reads the request of what is shown now, after stopping the one read before.
    void RefreshActive();
    // Stops every request, waits while any is busy and releases the request list. Runs once, however
    // the dialog is closed.
    void FormClose();

    void done(int result) override;
    // Whether a request's write waits its turn or runs (until its outcome has been told).
    bool WriteUnderWay() const;

    uint8_t Type = cfNone;
    std::vector<VkSNMPRequest2Edits*> Requests;
    QTabWidget* PageControl = nullptr;
    VkSNMPRequest2Edits* CurrentRequest = nullptr;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void WMConfigFormRefresh();
    void PageChange();
    void CheckTypeUnset() const;
    TSNMPEditorPanel* CreateEditorPanel(QWidget* parent, VkSNMPRequest2Edits* request);
    TSNMPListViewPanel* CreateListViewPanel(QWidget* parent, VkSNMPRequest2Edits* request, int addIndex,
                                            const char* addValue, int deleteIndex, const char* deleteValue);
    QWidget* AddSheet(const QString& caption);
    void GrowToPage(QWidget* sheet, QWidget* panel);

    enum class CloseState { Open, Closing, Closed };

    // How often a close that waits for a write looks again.
    static constexpr int kCloseAfterWriteCheckMs = 20;

    // When the user asked for the close under way (CloseAsked::AskedAt).
    std::optional<qint64> closeAskedAt_;
    bool refreshPosted_ = false;
    bool closeAfterWrite_ = false;
    bool firstReadDone_ = false;
    CloseState closeState_ = CloseState::Open;
    QSize sheetSize_{0, 0};
    QSize pageSize_{0, 0};
};

// Where menu commands may keep their generic dialog while it is shown; the framework never reads it.
extern TConfigForm* ConfigForm;
