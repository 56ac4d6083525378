#include "framework/optionoutofcombo.h"

#include "framework/editspanel.h"
#include "platform/widgettext.h"

#include <QComboBox>

OptionOutOfCombo::OptionOutOfCombo(TEditsPanel& editor, int row, const std::string& value)
    : editor_(editor), row_(row) {
    if (row < 0 || row >= editor.RowCount()) {
        return;
    }
    combo_ = qobject_cast<QComboBox*>(editor.Rows[static_cast<size_t>(row)].control);
    if (combo_ == nullptr) {
        return;
    }
    text_ = ToWidgetText(value);
    position_ = combo_->findText(text_, Qt::MatchExactly);
    if (position_ >= 0) {
        combo_->removeItem(position_);
    }
    if (combo_->count() == 0) {
        editor_.HideRow(row_);
    }
}

OptionOutOfCombo::~OptionOutOfCombo() {
    if (combo_ == nullptr) {
        return;
    }
    if (combo_->count() == 0) {
        editor_.ShowRow(row_);
    }
    if (position_ >= 0) {
        combo_->insertItem(position_, text_);
    }
}
