// The report list view's columns and cells: a column is as wide as its caption and its cells need, up to a
// bound; a cell too long for its column is elided and its tool tip is its whole text, a cell that fits
// has none; the grid looks as it always did; rows appended repaint only what they reach.

#include "platform/reportlistview.h"
#include "tests/common/waitfor.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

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
#include <QVBoxLayout>

namespace {

QString ToolTipAt(ReportListView& view, int row, int column) {
    // A tool tip fades out after a while: let the last one go first.
    QToolTip::hideText();
    EXPECT_TRUE(WaitUntil([] { return !QToolTip::isVisible(); }, 5000));
    view.scrollTo(view.Model()->index(row, column));
    const QRect cell = view.visualRect(view.Model()->index(row, column));
    QHelpEvent help(QEvent::ToolTip, cell.center(), view.viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view.viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The captions show whole.
void ExpectCaptionsWhole(const ReportListView& view) {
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
}

} // namespace

TEST(ReportListView, ColumnsFollowTheirCellsUpToTheBoundAndElidedCellsShowTheirTextAsAToolTip) {
    ReportListView view;
    view.SetColumns({{QStringLiteral("Index")},
                     {QStringLiteral("Egress Ports")},
                     {QStringLiteral("IPv6 Address")},
                     {QStringLiteral("Status")}});
    const QString ports = QStringLiteral("F000000000000000F000000000000000");
    const QString address = QStringLiteral("FEDC:BA98:7654:3210:FEDC:BA98:7654:3210");
    const QString tooLong =
        QStringLiteral("a description far longer than the widest a column grows to, which "
                       "is forty digits or an IPv6 address");
    view.AddItem({QStringLiteral("1"), ports, address, QStringLiteral("permanent")});
    view.AddItem({QStringLiteral("2"), QStringLiteral("0"), tooLong, QStringLiteral("invalid")});
    view.Model()->Flush();
    view.resize(500, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    ExpectCaptionsWhole(view);
    // Wider than the list: it scrolls sideways, and only the text beyond the bound is elided.
    EXPECT_GT(view.header()->length(), view.viewport()->width());
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < view.ColumnCount(); ++c) {
            EXPECT_EQ(view.CellIsElided(row, c), row == 1 && c == 2) << row << "," << c;
        }
    }
    EXPECT_EQ(view.columnWidth(2), view.ColumnBound());
    EXPECT_TRUE(ToolTipAt(view, 0, 1).isEmpty());
    EXPECT_EQ(ToolTipAt(view, 1, 2), tooLong);
    // The columns are as wide as their widest cell, not wider; a caption wider than its cells rules.
    EXPECT_EQ(view.columnWidth(1), view.CellWidth(ports));
    EXPECT_EQ(view.columnWidth(0), view.header()->fontMetrics().horizontalAdvance(QStringLiteral("Index")) +
                                       2 * view.header()->fontMetrics().averageCharWidth() + 8);

    // A width the user chose stays; the other columns start afresh from the rows read again, and the
    // last column takes the room left.
    view.setColumnWidth(1, 40);
    view.ClearItems();
    view.AddItem({QStringLiteral("3"), ports, QStringLiteral("::1"), QStringLiteral("on")});
    view.Model()->Flush();
    QApplication::processEvents();
    EXPECT_EQ(view.columnWidth(1), 40);
    EXPECT_TRUE(view.CellIsElided(0, 1));
    EXPECT_EQ(ToolTipAt(view, 0, 1), ports);
    EXPECT_LT(view.columnWidth(2), view.ColumnBound());
    EXPECT_FALSE(view.CellIsElided(0, 2));
    EXPECT_EQ(view.header()->length(), view.viewport()->width());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

// Rows that arrive in batches widen the columns as far as they need, measured on the new rows alone:
// the widths are those of the list filled at once; a hidden column stays hidden.
TEST(ReportListView, BatchesWidenTheColumnsToTheirWidestCell) {
    ReportListView batched;
    ReportListView atOnce;
    for (ReportListView* view : {&batched, &atOnce}) {
        view->resize(300, 200);
        view->SetColumns({{"Id", false}, {"Hidden", true}, {"Name", false}, {"MAC", false}});
    }
    const std::vector<QStringList> rows = {
        {"1", "h", "a", "00"}, {"22", "h", "longer name", "00AABBCCDDEE"}, {"3", "h", "mid name", "00AA"}};
    for (const QStringList& row : rows) {
        batched.AddItem(row);
        batched.Model()->Flush();
        atOnce.AddItem(row);
    }
    atOnce.Model()->Flush();
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(batched.columnWidth(c), atOnce.columnWidth(c)) << c;
    }
    EXPECT_TRUE(batched.isColumnHidden(1));
    EXPECT_EQ(batched.columnWidth(3),
              std::max(batched.CellWidth(QStringLiteral("00AABBCCDDEE")),
                       batched.viewport()->width() - batched.columnWidth(0) - batched.columnWidth(2)));
    EXPECT_EQ(batched.columnWidth(2), batched.CellWidth(QStringLiteral("longer name")));
}

// The list never offers less room than four rows under its captions.
TEST(ReportListView, ShowsAtLeastFourRows) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new ReportListView(&window);
    layout->addWidget(view);
    view->SetColumns({{"Ring"}});
    for (int ring = 1; ring <= 6; ++ring) {
        view->AddItem({QString::number(ring)});
    }
    view->Model()->Flush();
    window.resize(200, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GE(view->viewport()->height(), ReportListView::kMinimumRows * view->RowHeight());
    EXPECT_EQ(view->RowAt(QPoint(1, 3 * view->RowHeight() + 1)), 3);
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
