// The report list view's columns and cells: a column is as wide as its caption shows whole; a cell too
// long for its column is elided and its tool tip is its whole text, a cell that fits has none; the grid
// looks as it always did.

#include "platform/reportlistview.h"
#include "tests/common/waitfor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTest>
#include <QToolTip>

namespace {

QString ToolTipAt(ReportListView& view, int row, int column) {
    // A tool tip fades out after a while: let the last one go first.
    QToolTip::hideText();
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }, 5000));
    const QRect cell = view.visualRect(view.Model()->index(row, column));
    QHelpEvent help(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

TEST(ReportListView, ColumnsShowTheirCaptionsAndElidedCellsTheirTextAsAToolTip) {
    ReportListView view;
    view.SetColumns(
        {{QStringLiteral("Index")}, {QStringLiteral("Egress Ports")}, {QStringLiteral("Status")}});
    const QString ports = QStringLiteral("F000000000000000F000000000000000");
    view.AddItem({QStringLiteral("1"), ports, QStringLiteral("permanent")});
    view.Model()->Flush();
    view.resize(600, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    const QHeaderView* header = view.header();
    for (int c = 0; c < view.ColumnCount(); ++c) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, header->sectionSize(c), header->height());
        option.text = view.ColumnCaption(c);
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        EXPECT_GE(label.width(), header->fontMetrics().horizontalAdvance(view.ColumnCaption(c)))
            << view.ColumnCaption(c).toStdString();
    }

    EXPECT_FALSE(view.CellIsElided(0, 0));
    EXPECT_TRUE(ToolTipAt(view, 0, 0).isEmpty());
    EXPECT_TRUE(view.CellIsElided(0, 1));
    EXPECT_EQ(ToolTipAt(view, 0, 1), ports);
    EXPECT_TRUE(view.CellIsElided(0, 2));
    EXPECT_EQ(ToolTipAt(view, 0, 2), QStringLiteral("permanent"));

    // A column the user widens shows the text whole, without a tool tip.
    view.setColumnWidth(1, view.fontMetrics().horizontalAdvance(ports) + 40);
    EXPECT_FALSE(view.CellIsElided(0, 1));
    EXPECT_TRUE(ToolTipAt(view, 0, 1).isEmpty());
}

namespace {

// The grid as lines drawn for every cell: the picture the report list's grid must keep.
class LineGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        const QRect r = option.rect;
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        painter->restore();
    }
};

} // namespace

// The list paints its cells itself, for speed: the same pixels as the style's own item drawing with the
// grid drawn as lines, for text that fits, text elided, an empty cell, control characters, a line
// separator, the selected row, and the list focused, unfocused and disabled.
TEST(ReportListView, PaintsItsCellsAndGridAsTheStyleWouldWithLines) {
    ReportListView list;
    list.resize(420, 160);
    list.SetColumns({{"Index", false}, {"Hidden", true}, {"Name", false}, {"Address", false}});
    list.AddItem(QStringList{"1", "h", "row 1", "10.0.0.1"});
    list.AddItem(QStringList{"2", "h", "a name far too long for its column, elided at the end", "10.0.0.2"});
    list.AddItem(QStringList{"3", "h", "", ""});
    list.AddItem(QStringList{"4", "h", QString::fromLatin1("tab\tand\rbell\a"), "10.0.0.255"});
    list.AddItem(QStringList{"5", "h", QStringLiteral("two\u2028lines"), QStringLiteral("\u00e9t\u00e9")});
    list.SelectRow(1);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    auto compare = [&list](const char* state) {
        auto* own = list.itemDelegate();
        const QImage drawn = list.grab().toImage();
        auto* lines = new LineGridDelegate(&list);
        list.setItemDelegate(lines);
        const QImage lined = list.grab().toImage();
        list.setItemDelegate(own);
        delete lines;
        ASSERT_EQ(drawn.size(), lined.size()) << state;
        EXPECT_TRUE(drawn == lined) << state;
    };
    compare("unfocused");
    list.activateWindow();
    list.setFocus();
    ASSERT_TRUE(WaitUntil([&list] { return list.hasFocus(); }, 5000));
    compare("focused");
    list.setEnabled(false);
    compare("disabled");
}

namespace {

QStringList RowOf(int n) {
    return {QString::number(n), QStringLiteral("h"), QStringLiteral("row %1").arg(n),
            QStringLiteral("10.0.%1.%2").arg(n / 256).arg(n % 256)};
}

// A shown list with the report columns, its viewport's paint events recorded.
class PaintedList : public QObject {
public:
    PaintedList() {
        list.resize(420, 200);
        list.SetColumns({{"Index", false}, {"Hidden", true}, {"Name", false}, {"Address", false}});
        list.viewport()->installEventFilter(this);
        // The lists compared are two windows; neither shows a focus frame.
        list.setFocusPolicy(Qt::NoFocus);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // Appends rows and lets the view lay them out and paint; returns the area the viewport painted.
    QRegion Append(int from, int to) {
        painted = QRegion();
        for (int n = from; n <= to; ++n) {
            list.AddItem(RowOf(n));
        }
        list.Model()->Flush();
        // The layout, then the scroll bar it may show, then the paint: each posts the next.
        for (int round = 0; round < 4; ++round) {
            QApplication::processEvents();
        }
        return painted;
    }

    // What the window shows: its backing store, where a row left unpainted would keep its old pixels.
    QImage Shown() { return list.screen()->grabWindow(list.winId()).toImage(); }

    ReportListView list;
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Rows handed over in batches repaint only the area they reach: none at all once they fall below the
// rows shown (the first rows that need a scroll bar narrow the viewport and repaint it all). The window
// (rows, captions and scroll bar) then shows what a list given all its rows at once shows, also after
// a scroll, a selection and a clear between two batches.
TEST(ReportListView, AppendedRowsRepaintOnlyTheAreaTheyReach) {
    PaintedList batched;
    auto showsLikeAListFilledAtOnce = [&batched](const char* after) {
        PaintedList atOnce;
        atOnce.Append(1, batched.list.ItemCount());
        atOnce.list.verticalScrollBar()->setValue(batched.list.verticalScrollBar()->value());
        atOnce.list.SelectRow(batched.list.SelectedRow());
        // Both windows paint when their turn comes; a row left unpainted never comes right.
        EXPECT_TRUE(WaitUntil([&] { return batched.Shown() == atOnce.Shown(); }, 5000)) << after;
    };

    batched.Append(1, 2);
    showsLikeAListFilledAtOnce("two rows");
    const int rowHeight = batched.list.visualRect(batched.list.Model()->index(0, 0)).height();
    const QRegion third = batched.Append(3, 3);
    EXPECT_FALSE(third.intersects(QRect(0, 0, batched.list.viewport()->width(), 2 * rowHeight)));
    showsLikeAListFilledAtOnce("a third row");
    batched.Append(4, 20);
    showsLikeAListFilledAtOnce("rows beyond the viewport");
    batched.Append(21, 40);
    showsLikeAListFilledAtOnce("a shorter scroll bar handle");
    batched.Append(41, 300);
    EXPECT_TRUE(batched.Append(301, 600).isEmpty());
    showsLikeAListFilledAtOnce("rows below the rows shown");

    batched.list.verticalScrollBar()->setValue(590);
    batched.list.SelectRow(595);
    batched.Append(601, 605);
    showsLikeAListFilledAtOnce("a scroll and a selection");

    batched.list.ClearItems();
    batched.Append(1, 3);
    showsLikeAListFilledAtOnce("a clear");
}
