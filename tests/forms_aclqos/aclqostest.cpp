#include "tests/forms_aclqos/aclqostest.h"

#include "platform/reportlistview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

void Choose(QComboBox* combo, const char* text) {
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(text)));
}

int RowWith(ReportListView* list, const std::vector<QString>& columns) {
    for (int row = 0; row < list->ItemCount(); ++row) {
        bool match = true;
        for (std::size_t column = 0; column < columns.size() && match; ++column) {
            match = list->ItemText(row, static_cast<int>(column)) == columns[column];
        }
        if (match) {
            return row;
        }
    }
    return -1;
}

bool ClickRowWith(ReportListView* list, const std::vector<QString>& columns) {
    list->Model()->Flush();
    const int row = RowWith(list, columns);
    if (row < 0) {
        return false;
    }
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return list->SelectedRow() == row;
}

std::string Varbind(const std::string& entry, int column, const std::string& index,
                    const std::string& value) {
    return entry + "." + std::to_string(column) + "." + index + "=" + value;
}

ReadCounter::ReadCounter(ReportListView* list) {
    QObject::connect(list, &ReportListView::ItemCountChanged, list, [reads = reads_](int count) {
        if (count == 0) {
            ++*reads;
        }
    });
}

void ClickBox(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

void Tick(QWidget& form, const char* box) {
    auto* check = form.findChild<QCheckBox*>(QString::fromLatin1(box));
    ASSERT_NE(check, nullptr) << box;
    if (!check->isChecked()) {
        ClickBox(check);
    }
}
