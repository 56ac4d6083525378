#pragma once

#include "platform/statustarget.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QDialog>

class DataCompleteGate;
class FeatureRequest;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QVBoxLayout;
class ReportListView;
struct MibVarDef;

// The frame every purpose-built dialog stands on:
// - its size: the layout's size, times 1.25 (truncated) on a screen that is not at 96 dots per inch, and
//   its place, centred on the main window;
// - its layout: a body at the left, a column of buttons at the right, a status bar at the bottom whose
//   panel 0 (or single text) is the status target of the dialog's requests and of its failure messages;
// - its requests, which it owns: closing stops every one (a walk ends at its next reply) and waits until
//   none is busy, so that no reply reaches a closed dialog; they are freed with the dialog;
// - the data-complete gate that may refuse closing while the first read runs;
// - handlers run guarded, so that no failure escapes the event loop, and a row counter that follows a list
//   as the rows of a walk arrive.
class TFeatureForm : public QDialog {
    Q_OBJECT
public:
    enum class StatusKind { Panel, SingleText };

    TFeatureForm(QWidget* owner, int designWidth, int designHeight);
    ~TFeatureForm() override;

    // The layout of the body, left of the button column.
    QVBoxLayout* Body() const { return body_; }
    // A button at the end of the button column.
    QPushButton* AddButton(const char* name, const QString& caption);
    // The sample count over the label "Samples" in the button column.
    QLabel* AddCounter(const char* name);
    // The status bar; its panel 0 or its single text becomes the status target.
    QStatusBar* AddStatusBar(StatusKind kind);

    StatusTarget StatusLine;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;

    // A request over a descriptor array, owned by the dialog, with the dialog's status target.
    FeatureRequest* AddRequest(const MibVarDef* defs, uint8_t kind, int32_t indexCount);

    // While the gate's data is not complete and it refuses closing, a close answers its refusal.
    void SetCloseGate(const DataCompleteGate* gate) { closeGate_ = gate; }

    // Runs the handler on every click, guarded.
    void OnClick(QAbstractButton* button, std::function<void()> handler);
    // The counter shows the list's row count whenever it changes.
    void BindRowCounter(ReportListView* list, QLabel* counter);

    // Stops the requests and waits until none is busy; runs once, on the first close or at destruction.
    void ShutDown();

    void done(int result) override;

protected:
    // What the dialog does as it closes, before its requests are stopped (deselect its lists, ...).
    virtual void FormClose() {}

private:
    void StopRequests();

    QVBoxLayout* body_ = nullptr;
    QVBoxLayout* buttons_ = nullptr;
    QVBoxLayout* outer_ = nullptr;
    std::vector<std::unique_ptr<FeatureRequest>> requests_;
    const DataCompleteGate* closeGate_ = nullptr;
    bool shutDown_ = false;
};
