#include "platform/radiogroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
    buttons_->setExclusive(true);
    connect(buttons_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != itemIndex_) {
            itemIndex_ = id;
            emit ItemIndexChanged(id);
        }
        emit ItemClicked(id);
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    itemIndex_ = -1;
    Rebuild();
}

void RadioGroup::ClearItems() {
    SetItems({});
}

void RadioGroup::AddItem(const QString& item) {
    items_.append(item);
    Rebuild();
}

void RadioGroup::SetColumns(int columns) {
    columns_ = columns < 1 ? 1 : columns;
    Rebuild();
}

void RadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= Count()) {
        index = -1;
    }
    if (index == itemIndex_) {
        return;
    }
    itemIndex_ = index;
    // An exclusive group cannot uncheck its last button; lift exclusivity for the change.
    buttons_->setExclusive(false);
    const auto all = buttons_->buttons();
    for (QAbstractButton* button : all) {
        button->setChecked(buttons_->id(button) == index);
    }
    buttons_->setExclusive(true);
    emit ItemIndexChanged(index);
}

void RadioGroup::Rebuild() {
    const auto old = buttons_->buttons();
    for (QAbstractButton* button : old) {
        buttons_->removeButton(button);
        delete button;
    }
    const int rows = (Count() + columns_ - 1) / columns_;
    for (int i = 0; i < Count(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        buttons_->addButton(button, i);
        layout_->addWidget(button, rows == 0 ? 0 : i % rows, rows == 0 ? 0 : i / rows);
        button->setChecked(i == itemIndex_);
    }
}

#include "moc_radiogroup.cpp"
