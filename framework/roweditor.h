#pragma once

#include "framework/rowlockstyle.h"

#include <functional>
#include <vector>

#include <QObject>
#include <QPointer>

class QWidget;
class ReportListView;

// The two modes of a list with an editor below it. Add mode (no row selected): the index controls take
// input, the buttons that add are enabled and those that act on a row are disabled. Edit mode (a row
// selected): the index controls are locked, so that the row a write addresses is the selected one, and
// the buttons swap. The mode follows the list's selection however it changes (mouse, keyboard, a list
// emptied by a read); a click into the empty part of the list drops the selection and returns to Add mode
// with an emptied editor (or, for dialogs that keep what was typed, with the editor as it was).
class RowEditor : public QObject {
    Q_OBJECT
public:
    using Lock = RowLockStyle;

    struct Spec {
        ReportListView* List = nullptr;
        std::vector<QWidget*> IndexControls;
        Lock LockStyle = Lock::Disable;
        std::vector<QWidget*> AddModeButtons;
        std::vector<QWidget*> EditModeButtons;
        // Empties the editor (the dialog's ClearEditor).
        std::function<void()> ClearEditor;
        // Runs after every change of mode.
        std::function<void()> AfterModeChange;
        // Whether a click beside the rows empties the editor as it returns to Add mode.
        bool ClickBesideClears = true;
    };

    // Attach after the request has bound the list, so that the mode changes after the request has shown
    // the selected row in the controls.
    RowEditor(QObject* parent, Spec spec);

    bool InEditMode() const { return editMode_; }
    // Add mode; with `clear` the editor is emptied first.
    void EnterAddMode(bool clear);
    void EnterEditMode();
    // The mode of the list's current selection.
    void FollowSelection();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Edit mode (true) or Add mode: the index controls, the buttons, then the dialog's own step.
    void SetMode(bool edit);

    Spec spec_;
    QPointer<ReportListView> list_;
    const QObject* viewport_ = nullptr;
    bool editMode_ = false;
    // While a click beside the rows drops the selection.
    bool besideClick_ = false;
};
