#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

// A group box holding one radio button per item, with one selected index (-1 for none): the radio
// group of the original widget set, which Qt has no single widget for.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    void ClearItems();
    void AddItem(const QString& item);
    QStringList Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // Items are laid out in this many columns (1 by default).
    void SetColumns(int columns);

signals:
    void ItemIndexChanged(int index);
    // The user clicked an item (SetItemIndex does not emit it), whether or not the index changed.
    void ItemClicked(int index);

private:
    void Rebuild();

    QStringList items_;
    int itemIndex_ = -1;
    int columns_ = 1;
    QButtonGroup* buttons_ = nullptr;
    QGridLayout* layout_ = nullptr;
};
