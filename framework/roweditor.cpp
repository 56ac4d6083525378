#include "framework/roweditor.h"

#include "framework/basicform.h"
#include "platform/reportlistview.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

RowEditor::RowEditor(QObject* parent, Spec spec)
    : QObject(parent), spec_(std::move(spec)), list_(spec_.List) {
    if (!list_) {
        return;
    }
    // Runs after the request's own selection hook; the hook restores its predecessor when the request
    // goes, and a hook that outlives this object does nothing of it.
    ReportListView::SelectHandler inner = list_->OnSelectItem;
    QPointer<RowEditor> self(this);
    list_->OnSelectItem = [inner, self](ReportListView* sender, int row, bool selected) {
        if (inner) {
            inner(sender, row, selected);
        }
        // A row that loses the selection to another one changes nothing: the mode follows the row
        // that gets it, once the request has shown that row.
        if (self && (selected || sender->SelectedRow() < 0)) {
            self->FollowSelection();
        }
    };
    viewport_ = list_->viewport();
    list_->viewport()->installEventFilter(this);
}

void RowEditor::EnterAddMode(bool clear) {
    if (clear && spec_.ClearEditor) {
        spec_.ClearEditor();
    }
    SetMode(false);
}

void RowEditor::EnterEditMode() {
    SetMode(true);
}

void RowEditor::SetMode(bool edit) {
    editMode_ = edit;
    for (QWidget* control : spec_.IndexControls) {
        if (spec_.LockStyle == Lock::ReadOnly) {
            edit ? TBasicForm::MakeReadOnly(control) : TBasicForm::UnsetReadOnly(control);
        } else {
            control->setEnabled(!edit);
        }
    }
    for (QWidget* button : spec_.AddModeButtons) {
        button->setEnabled(!edit);
    }
    for (QWidget* button : spec_.EditModeButtons) {
        button->setEnabled(edit);
    }
    if (spec_.AfterModeChange) {
        spec_.AfterModeChange();
    }
}

void RowEditor::FollowSelection() {
    if (list_ && list_->SelectedRow() >= 0) {
        EnterEditMode();
    } else if (editMode_) {
        EnterAddMode(!besideClick_ || spec_.ClickBesideClears);
    }
}

bool RowEditor::eventFilter(QObject* watched, QEvent* event) {
    // Only the identity of the watched object is compared: the viewport sends events while it is being
    // destroyed, when the list around it is no list any more.
    if (event->type() == QEvent::MouseButtonPress && watched == viewport_ && list_) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (list_->RowAt(press->position().toPoint()) < 0) {
            if (list_->SelectedRow() >= 0) {
                besideClick_ = true;
                list_->SelectRow(-1); // the selection hook returns to Add mode
                besideClick_ = false;
            } else {
                EnterAddMode(spec_.ClickBesideClears);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_roweditor.cpp"
