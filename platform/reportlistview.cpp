#include "platform/reportlistview.h"

#include "platform/widgettext.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QPaintEvent>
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

// Control characters show as "\xHH" (VisibleText): four characters in place of one.
bool ShownEscaped(char16_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

} // namespace

ReportListView::ReportListView(QWidget* parent)
    : QAbstractItemView(parent), model_(new ReportListModel(this)) {
    header_ = new QHeaderView(Qt::Horizontal, this);
    header_->setSectionsMovable(true);
    header_->setStretchLastSection(false);
    header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setHighlightSections(false);
    header_->setModel(model_);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setItemDelegate(new ListCellDelegate(this));
    setVerticalScrollBar(new RowScrollBar(Qt::Vertical, this));
    viewport()->setAttribute(Qt::WA_Hover);
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    setPalette(colours);
    MeasureRowHeight();
    connect(model_, &ReportListModel::ItemCountChanged, this, &ReportListView::ItemCountChanged);
    // Rows replaced: the next rows size the columns afresh.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitAfresh_ = true; });
    connect(header_, &QHeaderView::sectionResized, this,
            [this](int column, int, int) { OnSectionResized(column); });
    connect(header_, &QHeaderView::sectionMoved, this, [this] {
        FitLastColumn();
        viewport()->update();
    });
    connect(header_, &QHeaderView::sectionCountChanged, this, [this] { updateGeometries(); });
    connect(header_, &QHeaderView::geometriesChanged, this, [this] { updateGeometries(); });
}

ReportListView::~ReportListView() {
    // The header outlives this part of the view: nothing it signals may reach the view any more.
    disconnect(header_, nullptr, this, nullptr);
}

void ReportListView::setSelectionModel(QItemSelectionModel* selectionModel) {
    if (QItemSelectionModel* previous = this->selectionModel()) {
        disconnect(previous, &QItemSelectionModel::selectionChanged, this,
                   &ReportListView::OnSelectionChanged);
    }
    QAbstractItemView::setSelectionModel(selectionModel);
    header_->setSelectionModel(selectionModel);
    connect(selectionModel, &QItemSelectionModel::selectionChanged, this,
            &ReportListView::OnSelectionChanged);
}

void ReportListView::SetColumns(std::vector<ReportListModel::Column> columns) {
    model_->SetColumns(columns);
    const QFontMetrics metrics = header_->fontMetrics();
    fits_.assign(columns.size(), ColumnFit{});
    fitAfresh_ = true;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const ReportListModel::Column& column = columns[static_cast<std::size_t>(c)];
        header_->setSectionHidden(c, column.Hidden);
        fits_[static_cast<std::size_t>(c)].Caption =
            metrics.horizontalAdvance(column.Caption) + 2 * metrics.averageCharWidth() + 8;
    }
    ApplyColumnWidths();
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

void ReportListView::ReplaceItem(int row, const ReportRowText& cells) {
    model_->ReplaceRow(row, cells);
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

int ReportListView::MarginWidth() const {
    // The delegate's margin at either side of a cell's text.
    return 2 * (StyleOf(this)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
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

int ReportListView::ColumnBound() const {
    const QFontMetrics metrics = fontMetrics();
    int digit = 0;
    for (const char16_t code : std::u16string_view(u"0123456789ABCDEF")) {
        digit = std::max(digit, metrics.horizontalAdvance(QChar(code)));
    }
    return kBoundCharacters * digit + MarginWidth();
}

int ReportListView::TextWidth(QStringView text) const {
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (!latin1) {
        return fontMetrics().horizontalAdvance(VisibleText(text.toString()));
    }
    if (latin1Advances_.empty()) {
        const QFontMetricsF metrics(font());
        latin1Advances_.resize(0x100);
        for (char16_t code = 0; code < 0x100; ++code) {
            latin1Advances_[code] = static_cast<float>(metrics.horizontalAdvance(QChar(code)));
        }
        // An escaped character: "\x" and two hexadecimal digits, at their widest.
        float digit = 0;
        for (const char16_t code : std::u16string_view(u"0123456789ABCDEF")) {
            digit = std::max(digit, latin1Advances_[code]);
        }
        const float escaped = latin1Advances_[u'\\'] + latin1Advances_[u'x'] + 2 * digit;
        for (char16_t code = 0; code < 0x100; ++code) {
            if (ShownEscaped(code)) {
                latin1Advances_[code] = escaped;
            }
        }
    }
    float width = 0;
    for (const QChar c : text) {
        width += latin1Advances_[c.unicode()];
    }
    // Kerning and rounding may make the text's own advance a little more than the sum.
    return static_cast<int>(std::ceil(width)) + 1;
}

int ReportListView::CellWidth(QStringView text) const {
    return TextWidth(text) + MarginWidth();
}

int ReportListView::columnWidth(int column) const {
    return header_->sectionSize(column);
}

void ReportListView::setColumnWidth(int column, int width) {
    if (column >= 0 && column < static_cast<int>(fits_.size())) {
        fits_[static_cast<std::size_t>(column)].Chosen = true;
    }
    header_->resizeSection(column, width);
}

bool ReportListView::isColumnHidden(int column) const {
    return header_->isSectionHidden(column);
}

void ReportListView::setColumnHidden(int column, bool hidden) {
    header_->setSectionHidden(column, hidden);
    FitLastColumn();
}

void ReportListView::FitColumnsTo(int first, int last) {
    if (std::exchange(fitAfresh_, false)) {
        for (ColumnFit& fit : fits_) {
            fit.Content = 0;
        }
    }
    const int bound = ColumnBound();
    const int columns = std::min(static_cast<int>(fits_.size()), ColumnCount());
    for (int row = first; row <= last; ++row) {
        model_->RowCells(row, cells_);
        for (int c = 0; c < columns; ++c) {
            ColumnFit& fit = fits_[static_cast<std::size_t>(c)];
            if (fit.Content < bound && !isColumnHidden(c)) {
                fit.Content =
                    std::max(fit.Content, std::min(CellWidth(cells_[static_cast<std::size_t>(c)]), bound));
            }
        }
    }
    ApplyColumnWidths();
}

int ReportListView::LastShownColumn() const {
    for (int visual = header_->count() - 1; visual >= 0; --visual) {
        const int column = header_->logicalIndex(visual);
        if (!header_->isSectionHidden(column)) {
            return column;
        }
    }
    return -1;
}

void ReportListView::ApplyColumnWidths() {
    const bool sizing = std::exchange(sizing_, true);
    const int last = LastShownColumn();
    for (int c = 0; c < static_cast<int>(fits_.size()); ++c) {
        const ColumnFit& fit = fits_[static_cast<std::size_t>(c)];
        if (c != last && !fit.Chosen && !isColumnHidden(c)) {
            const int width = std::max(fit.Caption, fit.Content);
            if (header_->sectionSize(c) != width) {
                header_->resizeSection(c, width);
            }
        }
    }
    sizing_ = sizing;
    FitLastColumn();
}

void ReportListView::FitLastColumn() {
    const int last = LastShownColumn();
    if (last < 0 || last >= static_cast<int>(fits_.size()) || fits_[static_cast<std::size_t>(last)].Chosen) {
        return;
    }
    const ColumnFit& fit = fits_[static_cast<std::size_t>(last)];
    const int others = header_->length() - header_->sectionSize(last);
    const int width = std::max({fit.Caption, fit.Content, viewport()->width() - others});
    if (header_->sectionSize(last) != width) {
        const bool sizing = std::exchange(sizing_, true);
        header_->resizeSection(last, width);
        sizing_ = sizing;
    }
}

void ReportListView::OnSectionResized(int column) {
    if (!sizing_ && column >= 0 && column < static_cast<int>(fits_.size())) {
        fits_[static_cast<std::size_t>(column)].Chosen = true;
    }
    if (!sizing_) {
        FitLastColumn();
    }
    updateGeometries();
    viewport()->update();
}

void ReportListView::MeasureRowHeight() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xy");
    const QSize hint = StyleOf(this)->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    rowHeight_ = std::max({hint.height(), fontMetrics().height(), 1});
}

void ReportListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        latin1Advances_.clear();
        MeasureRowHeight();
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
}

int ReportListView::RowAtY(int y) const {
    const int shifted = y + verticalOffset();
    return shifted >= 0 ? shifted / rowHeight_ : -1;
}

int ReportListView::FullyShownRows() const {
    return std::max(1, viewport()->height() / rowHeight_);
}

QRect ReportListView::RowRect(int row) const {
    return QRect(0, row * rowHeight_ - verticalOffset(), viewport()->width(), rowHeight_);
}

void ReportListView::UpdateRow(int row) {
    if (row >= 0) {
        viewport()->update(RowRect(row));
    }
}

QRect ReportListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model_ || isColumnHidden(index.column())) {
        return QRect();
    }
    return QRect(header_->sectionViewportPosition(index.column()),
                 index.row() * rowHeight_ - verticalOffset(), header_->sectionSize(index.column()),
                 rowHeight_);
}

QModelIndex ReportListView::indexAt(const QPoint& point) const {
    const int row = RowAtY(point.y());
    if (row < 0 || row >= RowCount()) {
        return QModelIndex();
    }
    const int column = header_->logicalIndexAt(point.x());
    return column >= 0 ? model_->index(row, column) : QModelIndex();
}

void ReportListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model_) {
        return;
    }
    const int row = index.row();
    const int top = verticalScrollBar()->value();
    const int shown = FullyShownRows();
    switch (hint) {
    case EnsureVisible:
        if (row < top) {
            verticalScrollBar()->setValue(row);
        } else if (row >= top + shown) {
            verticalScrollBar()->setValue(row - shown + 1);
        }
        break;
    case PositionAtTop:
        verticalScrollBar()->setValue(row);
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(row - shown + 1);
        break;
    case PositionAtCenter:
        verticalScrollBar()->setValue(row - shown / 2);
        break;
    }
    if (isColumnHidden(index.column())) {
        return;
    }
    const int left = header_->sectionPosition(index.column());
    const int right = left + header_->sectionSize(index.column());
    const int offset = horizontalScrollBar()->value();
    const int width = viewport()->width();
    if (left < offset || right - left > width) {
        horizontalScrollBar()->setValue(left);
    } else if (right > offset + width) {
        horizontalScrollBar()->setValue(right - width);
    }
}

QModelIndex ReportListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = RowCount();
    if (rows == 0) {
        return QModelIndex();
    }
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : -1;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = row < 0 ? 0 : row - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = row + 1;
        break;
    case MovePageUp:
        row = row - FullyShownRows();
        break;
    case MovePageDown:
        row = row + FullyShownRows();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return current;
    case MoveRight:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return current;
    }
    row = std::clamp(row, 0, rows - 1);
    int column = current.isValid() ? current.column() : header_->logicalIndex(0);
    return model_->index(row, std::max(column, 0));
}

int ReportListView::horizontalOffset() const {
    return header_->offset();
}

int ReportListView::verticalOffset() const {
    return verticalScrollBar()->value() * rowHeight_;
}

bool ReportListView::isIndexHidden(const QModelIndex& index) const {
    return isColumnHidden(index.column());
}

void ReportListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect area = rect.normalized();
    const int rows = RowCount();
    const int top = std::max(RowAtY(area.top()), 0);
    const int bottom = std::min(RowAtY(area.bottom()), rows - 1);
    if (rows == 0 || ColumnCount() == 0 || top > bottom) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(model_->index(top, 0), model_->index(bottom, ColumnCount() - 1)),
                             command);
}

QRegion ReportListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int firstShown = verticalScrollBar()->value();
    const int lastShown = firstShown + FullyShownRows();
    for (const QItemSelectionRange& range : selection) {
        const int top = std::max(range.top(), firstShown);
        const int bottom = std::min(range.bottom(), lastShown);
        if (top <= bottom) {
            region += QRect(0, top * rowHeight_ - verticalOffset(), viewport()->width(),
                            (bottom - top + 1) * rowHeight_);
        }
    }
    return region;
}

QSize ReportListView::minimumSizeHint() const {
    QSize hint = QAbstractItemView::minimumSizeHint();
    const int rows = 2 * frameWidth() + header_->sizeHint().height() + kMinimumRows * rowHeight_ +
                     horizontalScrollBar()->sizeHint().height();
    hint.setHeight(std::max(hint.height(), rows));
    return hint;
}

void ReportListView::updateGeometries() {
    if (inGeometries_) {
        return;
    }
    inGeometries_ = true;
    const int headerHeight = header_->isHidden() ? 0 : header_->sizeHint().height();
    setViewportMargins(0, headerHeight, 0, 0);
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
    FitLastColumn();
    const int shown = FullyShownRows();
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - shown));
    verticalScrollBar()->setPageStep(shown);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, std::max(0, header_->length() - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    header_->setOffset(horizontalScrollBar()->value());
    QAbstractItemView::updateGeometries();
    inGeometries_ = false;
}

void ReportListView::scrollContentsBy(int dx, int dy) {
    if (dx != 0) {
        header_->setOffset(horizontalScrollBar()->value());
    }
    if (std::abs(dy) >= FullyShownRows()) {
        viewport()->update();
        return;
    }
    viewport()->scroll(dx, dy * rowHeight_);
}

void ReportListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    // The focus frame goes round the whole row.
    UpdateRow(previous.isValid() ? previous.row() : -1);
    UpdateRow(current.isValid() ? current.row() : -1);
}

void ReportListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent.isValid()) {
        return;
    }
    // Rows appended leave the rows shown where they were: the columns grow to what the new rows need
    // (a change of width repaints the whole viewport), the scroll range follows, and only the area from
    // the first new row down is painted.
    FitColumnsTo(start, end);
    updateGeometries();
    const int top = std::max(start * rowHeight_ - verticalOffset(), 0);
    if (top < viewport()->height()) {
        viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
    }
}

void ReportListView::PaintRow(QPainter& painter, int row, const QRect& area,
                              const QStyleOptionViewItem& base) {
    const int y = row * rowHeight_ - verticalOffset();
    const bool selected = selectionModel()->isRowSelected(row, QModelIndex());
    const int count = header_->count();
    int firstShown = -1;
    int lastShown = -1;
    for (int visual = 0; visual < count; ++visual) {
        if (!header_->isSectionHidden(header_->logicalIndex(visual))) {
            firstShown = firstShown < 0 ? visual : firstShown;
            lastShown = visual;
        }
    }
    for (int visual = std::max(header_->visualIndexAt(area.left()), 0); visual < count; ++visual) {
        const int column = header_->logicalIndex(visual);
        if (header_->isSectionHidden(column)) {
            continue;
        }
        const int x = header_->sectionViewportPosition(column);
        if (x > area.right()) {
            break;
        }
        QStyleOptionViewItem option(base);
        option.rect = QRect(x, y, header_->sectionSize(column), rowHeight_);
        if (selected) {
            option.state |= QStyle::State_Selected;
        }
        if (row == hoverRow_) {
            option.state |= QStyle::State_MouseOver;
        }
        if (firstShown == lastShown) {
            option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
        } else if (visual == firstShown) {
            option.viewItemPosition = QStyleOptionViewItem::Beginning;
        } else if (visual == lastShown) {
            option.viewItemPosition = QStyleOptionViewItem::End;
        } else {
            option.viewItemPosition = QStyleOptionViewItem::Middle;
        }
        const QModelIndex index = model_->index(row, column);
        StyleOf(this)->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void ReportListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int rows = RowCount();
    if (rows == 0 || ColumnCount() == 0) {
        return;
    }
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const bool active = isActiveWindow();
    if (active) {
        base.state |= QStyle::State_Active;
    } else {
        base.state &= ~QStyle::State_Active;
    }
    const int first = std::max(RowAtY(area.top()), 0);
    const int last = std::min(RowAtY(area.bottom()), rows - 1);
    for (int row = first; row <= last; ++row) {
        PaintRow(painter, row, area, base);
    }
    // The focus frame round the current row.
    const QModelIndex current = currentIndex();
    if (current.isValid() && (hasFocus() || viewport()->hasFocus()) && current.row() >= first &&
        current.row() <= last) {
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(base);
        frame.state |= QStyle::State_KeyboardFocusChange;
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
        frame.backgroundColor = palette().color(
            group, selectionModel()->isRowSelected(current.row(), QModelIndex()) ? QPalette::Highlight
                                                                                 : QPalette::Window);
        frame.rect = QRect(-header_->offset(), current.row() * rowHeight_ - verticalOffset(),
                           header_->length(), rowHeight_);
        StyleOf(this)->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

bool ReportListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave: {
        // The row under the mouse shows so in every cell (where the style marks it).
        const int row = event->type() == QEvent::HoverLeave
                            ? -1
                            : RowAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        if (row != hoverRow_) {
            UpdateRow(std::exchange(hoverRow_, row));
            UpdateRow(row);
        }
        break;
    }
    default:
        break;
    }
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
    return QAbstractItemView::viewportEvent(event);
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

#include "moc_reportlistview.cpp"
