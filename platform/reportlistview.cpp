#include "platform/reportlistview.h"

#include <set>
#include <utility>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>

namespace {

// The style that draws the view's cells.
const QStyle* StyleOf(const QWidget* view) {
    return view != nullptr ? view->style() : QApplication::style();
}

// Where a cell's text goes: the cell less the focus frame's margin at either side, as the style's own
// item drawing places it.
QRect CellTextRect(const QRect& cell, const QWidget* view) {
    const int margin = StyleOf(view)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return cell.adjusted(margin, 0, -margin, 0);
}

// Draws a cell of the list: the style's item panel (the selection), the text laid out once, elided at
// its end when the column is too narrow, and the grid: a line one pixel wide at the
// right and at the bottom of every cell, filled as rectangles. The cells hold plain text in the view's
// font, so this paints what the style's own item drawing paints for them, without laying the text out
// several times over to find rectangles an item without icon or check box does not need; a list repaints
// its visible cells whenever a walk hands it rows. The focus frame goes round the whole current row,
// drawn by the view (all columns show the focus).
class ListCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!PaintOneLineCell(painter, option, index)) {
            QStyledItemDelegate::paint(painter, option, index);
        }
        const QColor grid = option.palette.color(QPalette::Mid);
        const QRect r = option.rect;
        painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), grid);
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), grid);
    }

private:
    static QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& cell) {
        if (!(cell.state & QStyle::State_Enabled)) {
            return QPalette::Disabled;
        }
        return cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
    }

    // Paints a cell whose text is one line; false, painting nothing, for a text with a line separator,
    // which the style lays out on several lines.
    static bool PaintOneLineCell(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
        QStyleOptionViewItem cell(option);
        cell.index = index;
        cell.features |= QStyleOptionViewItem::HasDisplay;
        cell.text = index.data(Qt::DisplayRole).toString();
        const QWidget* view = option.widget;
        const QRect textRect = CellTextRect(cell.rect, view);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(cell.direction);
        textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        QTextLayout layout(cell.text, cell.font);
        layout.setTextOption(textOption);
        QTextLine line = LayOut(layout, textRect.width());
        if (line.textLength() < cell.text.size()) {
            return false;
        }
        if (line.naturalTextWidth() > textRect.width()) {
            layout.setText(
                QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, textRect.width()));
            line = LayOut(layout, textRect.width());
        }
        painter->save();
        painter->setClipRect(cell.rect);
        StyleOf(view)->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);
        if (!cell.text.isEmpty()) {
            painter->setPen(cell.palette.color(GroupOf(cell), cell.state & QStyle::State_Selected
                                                                  ? QPalette::HighlightedText
                                                                  : QPalette::Text));
            const QSize used(static_cast<int>(line.naturalTextWidth()), static_cast<int>(line.height()));
            const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment, used, textRect);
            layout.draw(painter, QPointF(textRect.x(), placed.y()));
        }
        painter->restore();
        return true;
    }

    // Lays the text out on one line of the given width: up to its first line separator, if any.
    static QTextLine LayOut(QTextLayout& layout, int width) {
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        return line;
    }
};

// The list's vertical scroll bar: a new range repaints it only when it looks different. Rows a walk
// appends to a long list change the range a few times a second and mostly leave the handle where and
// as large as it was.
class RowScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override {
        const Look look = CurrentLook();
        if (change == SliderRangeChange && look == shown_) {
            return;
        }
        shown_ = look;
        QScrollBar::sliderChange(change);
    }

private:
    // What the range changes of the picture: the handle, and whether the value is at either end.
    struct Look {
        QRect Handle;
        bool AtMinimum = false;
        bool AtMaximum = false;
        bool operator==(const Look&) const = default;
    };

    Look CurrentLook() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                value() == minimum(), value() == maximum()};
    }

    Look shown_;
};

std::set<int> RowsOf(const QItemSelection& selection) {
    std::set<int> rows;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.insert(row);
        }
    }
    return rows;
}

} // namespace

ReportListView::ReportListView(QWidget* parent) : QTreeView(parent), model_(new ReportListModel(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new ListCellDelegate(this));
    setVerticalScrollBar(new RowScrollBar(Qt::Vertical, this));
    header()->setSectionResizeMode(QHeaderView::Interactive);
    header()->setStretchLastSection(false);
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    setPalette(colours);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ReportListView::OnSelectionChanged);
    connect(model_, &ReportListModel::ItemCountChanged, this, &ReportListView::ItemCountChanged);
    connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int) { OnRowsAboutToBeInserted(first); });
    // Any other change of the rows or columns makes the next layout repaint everything.
    const auto otherChange = [this] { otherChange_ = true; };
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, otherChange);
    connect(model_, &QAbstractItemModel::layoutAboutToBeChanged, this, otherChange);
    connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this, otherChange);
    connect(model_, &QAbstractItemModel::columnsAboutToBeInserted, this, otherChange);
    connect(model_, &QAbstractItemModel::columnsAboutToBeRemoved, this, otherChange);
}

void ReportListView::SetColumns(std::vector<ReportListModel::Column> columns) {
    model_->SetColumns(columns);
    const QFontMetrics metrics = header()->fontMetrics();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const ReportListModel::Column& column = columns[static_cast<std::size_t>(c)];
        setColumnHidden(c, column.Hidden);
        if (!column.Hidden) {
            setColumnWidth(c, metrics.horizontalAdvance(column.Caption) + 2 * metrics.averageCharWidth() + 8);
        }
    }
}

QString ReportListView::ColumnCaption(int column) const {
    const auto& columns = model_->Columns();
    return column >= 0 && column < static_cast<int>(columns.size())
               ? columns[static_cast<std::size_t>(column)].Caption
               : QString();
}

void ReportListView::AddItem(const QStringList& cells) {
    model_->AppendRow(cells);
}

void ReportListView::AddItem(const ReportRowText& row) {
    model_->AppendRow(row);
}

void ReportListView::ClearItems() {
    const int selected = SelectedRow();
    model_->Clear();
    if (selected >= 0 && OnSelectItem) {
        OnSelectItem(this, selected, false);
    }
}

int ReportListView::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ReportListView::SelectRow(int row) {
    if (row < 0 || row >= ItemCount()) {
        selectionModel()->clearSelection();
        return;
    }
    model_->Flush();
    const QModelIndex index = model_->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int ReportListView::RowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

bool ReportListView::CellIsElided(int row, int column) const {
    const QModelIndex index = model_->index(row, column);
    if (!index.isValid() || isColumnHidden(column)) {
        return false;
    }
    // What the cell shows (control characters made visible) against the room the delegate gives it.
    const QString shown = index.data(Qt::DisplayRole).toString();
    return fontMetrics().horizontalAdvance(shown) > CellTextRect(visualRect(index), this).width();
}

ReportListView::ShownPlace ReportListView::CurrentShownPlace() const {
    ShownPlace place;
    place.HorizontalScroll = horizontalScrollBar()->value();
    place.VerticalScroll = verticalScrollBar()->value();
    place.Viewport = viewport()->size();
    const QModelIndex top = indexAt(QPoint(0, 0));
    place.TopRow = top.isValid() ? top.row() : -1;
    place.TopRowRect = top.isValid() ? visualRect(top) : QRect();
    return place;
}

void ReportListView::OnRowsAboutToBeInserted(int first) {
    if (appendedFrom_ < 0) {
        // Reading the place runs a layout still pending for an earlier change, in full.
        shownBeforeAppend_ = CurrentShownPlace();
        appendedFrom_ = first;
    }
}

int ReportListView::TopOfRow(int row) const {
    if (row == 0) {
        return 0;
    }
    // The bottom of the row before it, in any column shown.
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (!isColumnHidden(c)) {
            const QRect above = visualRect(model_->index(row - 1, c));
            return above.isValid() ? above.bottom() + 1 : -1;
        }
    }
    return -1;
}

void ReportListView::doItemsLayout() {
    const int appendedFrom = std::exchange(appendedFrom_, -1);
    const bool otherChange = std::exchange(otherChange_, false);
    if (appendedFrom < 0 || otherChange || !viewport()->updatesEnabled()) {
        QTreeView::doItemsLayout();
        return;
    }
    // The view repaints all of its viewport and its header after a layout; rows appended at the end
    // leave the rows shown where they were and the captions as they were, so only the area from the
    // first new row down needs painting. A walk hands the list rows a few times a second, mostly
    // below the area shown.
    QWidget* captions = header()->viewport();
    const bool holdCaptions = captions->updatesEnabled();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    if (holdCaptions) {
        captions->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    QTreeView::doItemsLayout();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (holdCaptions) {
        captions->setAttribute(Qt::WA_UpdatesDisabled, false);
    }
    const int top = TopOfRow(appendedFrom);
    if (CurrentShownPlace() != shownBeforeAppend_ || top < 0) {
        viewport()->update();
        captions->update();
    } else if (top < viewport()->height()) {
        viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
    }
}

bool ReportListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && CellIsElided(index.row(), index.column())) {
            QToolTip::showText(help->globalPos(), model_->Cell(index.row(), index.column()), viewport(),
                               visualRect(index));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QTreeView::viewportEvent(event);
}

void ReportListView::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (!OnSelectItem) {
        return;
    }
    for (int row : RowsOf(deselected)) {
        OnSelectItem(this, row, false);
    }
    for (int row : RowsOf(selected)) {
        OnSelectItem(this, row, true);
    }
}
