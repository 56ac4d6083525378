#pragma once

#include "framework/featurerequest.h"
#include "framework/featurespec.h"
#include "platform/appexception.h"
#include "platform/statustarget.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDialog>

class AutoRefresh;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;
class QWidget;
class ReportListView;
class ScreenFitArea;
struct MibVarDef;

// The frame every purpose-built dialog stands on, built from the dialog's description (see
// framework/featurespec.h and framework/README.md):
// - its size: the designed size, times 1.25 (truncated) on a screen that is not at 96 dots per inch
//   (unless the description keeps the designed size), or what its content needs; never more than its
//   screen's available area (the body scrolls where it would not fit), centred on the main window inside
//   that area;
// - its layout: a body at the left (a table's list above the editor of form rows and port tabs, and the
//   panels that port selectors fill below them), a column of buttons at the right, and the status target
//   chosen in the description at the bottom;
// - its requests, which it owns and wires (AddRequest): fields built and bound, list, row counter, row
//   editor, gate and buttons in one call. Their first reads start once the dialog is shown, so nothing
//   of another window runs while the dialog is being built;
// - closing: refused while a request's gate refuses it (its data not complete, the read that follows a
//   write aside); a close asked for while a write is out waits for the write's outcome, the dialog open
//   and responsive, and then closes; otherwise every list is deselected, every read stopped (a walk ends
//   at its next reply) and waited for, so that no reply reaches a closed dialog; an outcome of a write
//   told after the user asked for the close is told in the main window as well (closedwrites.h);
// - handlers run guarded, so that no failure escapes the event loop.
class TFeatureForm : public QDialog {
    Q_OBJECT
public:
    TFeatureForm(QWidget* owner, const FormSpec& spec);
    ~TFeatureForm() override;

    // A request over the description's array, with its fields, list, counter, rows, gate and buttons.
    FeatureRequest* AddRequest(const RequestSpec& spec) { return AddRequestOf<FeatureRequest>(spec); }
    // The same with a request class of the dialog's own (a FeatureRequest that overrides its hooks).
    template <typename Request>
    Request* AddRequestOf(const RequestSpec& spec) {
        const MibVarDef* defs = PickDefs(spec);
        auto request = std::make_unique<Request>(this, defs, spec.Kind, IndexCountOf(spec));
        Request* kept = request.get();
        Wire(std::move(request), spec);
        return kept;
    }

    // Refresh: every request read again (a request whose gate refuses answers its refusal, or is left
    // alone), then each table's editor back to Add mode (a table of fixed rows: its editor emptied),
    // unless its rows say Refresh keeps it.
    void Refresh();
    // Whether the first reads have been started (the dialog has been shown and its event loop runs).
    bool FirstReadsStarted() const { return firstReadsStarted_; }
    // Whether they have ended: started, and none of the dialog's requests is reading or writing.
    bool FirstReadsEnded() const;
    // Stop: the table's walk ends at its next reply.
    void Stop();
    // Reads again, on every tick, a request that is idle at that moment; stops with the dialog.
    AutoRefresh* AddAutoRefresh(FeatureRequest* request, int milliseconds);
    // Every request of the dialog, in the order they were made.
    std::vector<FeatureRequest*> Requests() const;

    // What the description made of each button of the column, for the tools that look at a dialog from
    // outside (the audits): its role and its request.
    struct WiredButton {
        QPushButton* Button = nullptr;
        ButtonRole Role = ButtonRole::Action;
        RowAction Action = RowAction::Create;
        ButtonMode Mode = ButtonMode::Always;
        FeatureRequest* Request = nullptr;
    };
    const std::vector<WiredButton>& WiredButtons() const { return wiredButtons_; }

    // The layout of the body, left of the button column, and the editor's form rows.
    QVBoxLayout* Body() const { return body_; }
    QFormLayout* FormRows();
    // A button at the end of the button column; a row action acts on `request`'s rows.
    QPushButton* AddButton(const Button& button, FeatureRequest* request = nullptr);
    // The sample count over the label "Samples" in the button column.
    QLabel* AddCounter(const char* name);

    // The child with that object name; the framework's exception when there is none.
    template <typename Child>
    Child* Find(const char* name) const {
        auto* child = findChild<Child*>(QString::fromLatin1(name));
        if (child == nullptr) {
            throw AppException(std::string("No control ") + name);
        }
        return child;
    }
    // The dialog's controls by object name, typed (Find names a missing one).
    QCheckBox* Box(const char* name) const;
    QLineEdit* Edit(const char* name) const;
    QComboBox* Combo(const char* name) const;

    StatusTarget StatusLine;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Runs the handler on every click, guarded; never once the dialog is closing.
    void OnClick(QAbstractButton* button, std::function<void()> handler);

    // Stops the requests and waits until none is busy; runs once, on the first close or at destruction.
    void ShutDown();

    void done(int result) override;

protected:
    // What the dialog does as it closes, before its requests are stopped.
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;

private:
    const MibVarDef* PickDefs(const RequestSpec& spec) const;
    static int IndexCountOf(const RequestSpec& spec);
    void Wire(std::unique_ptr<FeatureRequest> owned, const RequestSpec& spec);
    void BuildTable(FeatureRequest& request, const RequestSpec& spec);
    QTabWidget* Pages();
    // The lists above the editor, then the widgets of the editor's rows in reading order.
    std::vector<QWidget*> ListsAndRows() const;
    // The widgets of the button column, top to bottom.
    std::vector<QWidget*> ButtonColumn() const;
    void StartFirstReads();
    bool BlockingCallUnderWay() const;
    void StopRequests();
    // The request whose write waits its turn or runs until its outcome has been told, or null.
    const FeatureRequest* WritingRequest() const;
    // A close asked for while a write is out: says that the dialog waits for the write, and closes once
    // the write's outcome has been told.
    void CloseOnceWritten(int result);

    QVBoxLayout* outer_ = nullptr;
    ScreenFitArea* bodyArea_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QVBoxLayout* buttons_ = nullptr;
    QSplitter* split_ = nullptr;
    QWidget* editor_ = nullptr;
    QVBoxLayout* editorLayout_ = nullptr;
    QFormLayout* formRows_ = nullptr;
    // The right-hand column of a two-column editor, and how many rows the columns hold.
    QFormLayout* secondRows_ = nullptr;
    int placedRows_ = 0;
    QTabWidget* pages_ = nullptr;
    const char* pagesName_ = nullptr;
    std::vector<std::unique_ptr<FeatureRequest>> requests_;
    // The requests read once the dialog is shown, and by Refresh, in the order they were made.
    std::vector<FeatureRequest*> readOnShow_;
    std::vector<AutoRefresh*> autoRefreshes_;
    std::vector<WiredButton> wiredButtons_;
    // The request of the table that Refresh clears and Stop stops: the first one with a list.
    FeatureRequest* table_ = nullptr;
    bool shown_ = false;
    bool firstReadsStarted_ = false;
    bool shutDown_ = false;
    // A close waits for a blocking call further up the stack.
    bool closing_ = false;
    // When the user asked for the close under way (CloseAsked::AskedAt); none while the dialog stays.
    std::optional<qint64> closeAskedAt_;
    // A close waits for a write's outcome; how often it looks again.
    bool closeAfterWrite_ = false;
    static constexpr int kCloseAfterWriteCheckMs = 20;
    bool destroying_ = false;
};
