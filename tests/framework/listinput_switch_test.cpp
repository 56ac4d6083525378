// What a user does with the mouse on a list (click, double click, hover), and the dialog sizes that the
// menu commands scale by UiScale.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "framework/widgetflags.h"
#include "platform/reportlistview.h"
#include "platform/uiscale.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

namespace {

void DoubleClickRow(TSNMPListViewPanel* panel, int row) {
    ReportListView* view = panel->List->ListView;
    int column = 0;
    while (column + 1 < view->ColumnCount() && view->columnWidth(column) == 0) {
        ++column;
    }
    const QPoint at = view->visualRect(view->model()->index(row, column)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// Restores the scale variable of the environment when the test ends.
class ScaleVariable {
public:
    ScaleVariable() {
        if (const char* value = std::getenv("KMR6400_UI_SCALE")) {
            saved_ = value;
            had_ = true;
        }
    }
    ~ScaleVariable() {
        if (had_) {
            setenv("KMR6400_UI_SCALE", saved_.c_str(), 1);
        } else {
            unsetenv("KMR6400_UI_SCALE");
        }
    }
    void Set(const char* value) { setenv("KMR6400_UI_SCALE", value, 1); }

private:
    std::string saved_;
    bool had_ = false;
};

class ListInputSwitchTest : public SwitchTest {};

} // namespace

TEST_F(ListInputSwitchTest, DoubleClickOpensTheEditDialogUnlessTheCommandSwitchedItOff) {
    struct Case {
        const char* name;
        bool editHidden;
        bool doubleClickOff;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"Edit shown", false, false, true},
        {"Edit hidden", true, false, true}, // still opens, with every row read-only
        {"no Edit", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog d;
        TSNMPListViewPanel* panel =
            d.form->SetListView(d.Request(arrays::kProfiles, MVT_UMV), -1, nullptr, -1, nullptr);
        if (c.editHidden) {
            panel->Buttons->EditButton->hide();
            panel->Buttons->ArrangeButtons();
        }
        if (c.doubleClickOff) {
            panel->OnListDblClick = nullptr;
        }
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        bool opened = false;
        if (c.opens) {
            WhenModalShown([&](QDialog* dialog) {
                opened = true;
                EXPECT_TRUE(dialog->windowTitle().endsWith(" (Edit)"));
                EXPECT_EQ(EditOf(EditorOf(dialog), 0)->text(),
                          panel->List->ListView->ItemText(1, ColumnOf(panel, 0)));
            });
        }
        DoubleClickRow(panel, 1);
        EXPECT_EQ(opened, c.opens);
    }
}

TEST_F(ListInputSwitchTest, ClickingIntoTheListStopsAWalkAndTheHintShowsTheRowUnderTheMouse) {
    Dialog d;
    VkSNMPRequest2Edits* request = d.Request(arrays::kPortVlans, MVT_UMV);
    TSNMPListViewPanel* panel = d.form->SetListView(request, -1, nullptr, -1, nullptr);
    switch_.Control({"--delay", "60"});
    d.form->show();
    ASSERT_TRUE(WaitUntil([&] { return panel->List->ItemCount() >= 2; }));
    ClickRow(panel, 0);
    EXPECT_EQ(request->Active, 0);
    ASSERT_TRUE(WaitUntil([&] { return !request->Busy; }));
    EXPECT_LT(panel->List->ItemCount(), 28);
    EXPECT_TRUE(panel->Buttons->EditButton->isEnabled());

    // Hovering over row 1: every column, captions padded to the longest, and the row's texts.
    ReportListView* view = panel->List->ListView;
    const QPoint at = view->visualRect(view->model()->index(1, 0)).center();
    const QString hint = panel->ListMouseMove(at.x(), at.y());
    const QStringList lines = hint.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), view->ColumnCount());
    EXPECT_TRUE(lines[0].startsWith("Port Number\t")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith("  " + view->ItemText(1, 0))) << lines[0].toStdString();
    EXPECT_TRUE(lines[5].startsWith("GVRP Failed Registrations  ")) << "the longest caption gets no tab";
    QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), hint);
    EXPECT_TRUE(panel->ListMouseMove(at.x(), view->viewport()->height() - 2).isEmpty()) << "no row there";
}

TEST_F(ListInputSwitchTest, ScaledSizesOfTheMenuCommandsHoldOnBothScales) {
    ScaleVariable variable;
    for (const char* scale : {"1.0", "1.25"}) {
        SCOPED_TRACE(scale);
        variable.Set(scale);
        const double uiScale = ScreenUiScale();
        {
            // A list of height 450 x UiScale.
            Dialog d;
            TSNMPListViewPanel* panel =
                d.form->SetListView(d.Request(arrays::kPortVlans, MVT_UMV), -1, nullptr, -1, nullptr);
            d.form->resize(d.form->width(), ScaledSize(450, uiScale));
            d.form->show();
            ASSERT_TRUE(WaitRead(panel));
            EXPECT_EQ(d.form->height(), uiScale == 1.0 ? 450 : 562);
            EXPECT_EQ(panel->height(), d.form->height()) << "the panel fills the dialog";
            EXPECT_EQ(panel->List->ListView->ItemCount(), 28);
        }
        {
            // An editor with edits 200 x UiScale wide: the rows are laid out again and the dialog fits them.
            Dialog d;
            TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(arrays::kTimeServers, SVT_SV));
            panel->SetEditWidth(ScaledSize(200, uiScale));
            d.form->show();
            ASSERT_TRUE(WaitRead(panel));
            const QWidget* last = panel->Editor->Rows.back().control;
            EXPECT_EQ(last->width(), uiScale == 1.0 ? 200 : 250);
            const int rowsRight = last->mapTo(d.form.get(), QPoint(last->width(), 0)).x();
            EXPECT_LE(rowsRight, panel->Buttons->mapTo(d.form.get(), QPoint(0, 0)).x()) << "nothing clipped";
        }
    }
}
