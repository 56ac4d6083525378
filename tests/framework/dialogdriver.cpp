#include "tests/framework/dialogdriver.h"

#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/msgpanel.h"
#include "framework/snmplistviewpanel.h"
#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/waitfor.h"
#include "tests/framework/frameworktest.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

Dialog::Dialog() : form(std::make_unique<TConfigForm>()) {}

Dialog::~Dialog() {
    form.reset();
    requests.clear();
}

VkSNMPRequest2Edits* Dialog::Request(const char* key, uint8_t kind) {
    requests.push_back(MakeRequest(form.get(), key, kind));
    return requests.back().get();
}

QString StatusOf(const TSNMPPanel* panel) {
    return panel->MsgPanel->MsgBar->currentMessage();
}

bool WaitRead(TSNMPPanel* panel, int milliseconds) {
    const bool ended =
        WaitUntil([&] { return StatusOf(panel).startsWith("Get:") && !panel->Request->Busy; }, milliseconds);
    panel->MsgPanel->MsgBar->clearMessage();
    return ended;
}

void ClickRow(TSNMPListViewPanel* panel, int row) {
    ReportListView* view = panel->List->ListView;
    int column = 0;
    while (column + 1 < view->ColumnCount() && view->columnWidth(column) == 0) {
        ++column; // a hidden column has no place to click
    }
    // A user clicks a row the list shows: rows a walk has read reach the view in batches, and on a busy
    // machine the batch holding this row may not have been shown yet.
    EXPECT_TRUE(WaitUntil([&] { return panel->List->ShownCount() > row; }, 10000))
        << "row " << row << " of " << view->ItemCount() << " read was never shown";
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

int RowOf(const TSNMPListViewPanel* panel, int column, const QString& text) {
    const ReportListView* view = panel->List->ListView;
    for (int r = 0; r < view->ItemCount(); ++r) {
        if (view->ItemText(r, column) == text) {
            return r;
        }
    }
    return -1;
}

int ColumnOf(TSNMPListViewPanel* panel, int var) {
    const auto& columns = panel->Request->ColumnVariables();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] == var) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

TEditsPanel* EditorOf(QDialog* dialog) {
    return dialog->findChild<TEditsPanel*>();
}

QLineEdit* EditOf(const TEditsPanel* editor, int row) {
    return qobject_cast<QLineEdit*>(editor->Rows[static_cast<size_t>(row)].control);
}

TCtrlBtnPanel* ButtonsOf(QDialog* dialog) {
    return dialog->findChild<TCtrlBtnPanel*>();
}
