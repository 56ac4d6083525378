#pragma once

#include "platform/reportlistmodel.h"

#include <functional>
#include <vector>

#include <QAbstractItemView>
#include <QStringView>

class QHeaderView;

// A report list view: rows of texts under captioned columns, read-only, selected by whole rows, one at a
// time, the selection kept visible when the list has no focus, with grid lines. Its rows live in a
// ReportListModel, so that tables of many thousands of rows stay fluid. Every row has the same height,
// so the view keeps nothing per row: a row's place follows from its number, and rows appended cost what
// they add however many the list shows already.
//
// Columns follow their data: a column is as wide as the wider of its caption and its widest cell, up to
// a bound of kBoundCharacters average characters; the widths grow as rows arrive, measured on the new
// rows alone, and start again from the captions when the rows are replaced (a read again). The last
// column takes the room left at the right. A column the user resized (or the program gave a width with
// setColumnWidth) keeps that width. Columns wider than the list scroll sideways; a cell longer than its
// column shows (beyond the bound) is elided and shows its whole text as a tool tip.
class ReportListView : public QAbstractItemView {
    Q_OBJECT
public:
    // The list's selection handler: called for a row that loses (false) or gets (true) the selection.
    using SelectHandler = std::function<void(ReportListView* sender, int row, bool selected)>;

    // The widest a column grows to follow its cells: this many characters of the list's font, each as
    // wide as its widest digit (decimal or hexadecimal), so that an IPv6 address shows whole.
    static constexpr int kBoundCharacters = 40;
    // The fewest rows the list shows, however little room its window has.
    static constexpr int kMinimumRows = 4;

    explicit ReportListView(QWidget* parent = nullptr);
    ~ReportListView() override;

    ReportListModel* Model() const { return model_; }

    // Replaces the columns (and removes the rows): a hidden column takes no width; a visible one is as
    // wide as its caption until rows arrive.
    void SetColumns(std::vector<ReportListModel::Column> columns);
    int ColumnCount() const { return model_->columnCount(); }
    QString ColumnCaption(int column) const;

    // Rows added one by one are shown in batches (see ReportListModel); ItemCount and ItemText see them
    // at once.
    void AddItem(const QStringList& cells);
    void AddItem(const ReportRowText& row);
    // Replaces the texts of a row as the list holds it; the selection stays as it is.
    void ReplaceItem(int row, const ReportRowText& cells);
    void ClearItems();
    int ItemCount() const { return model_->ItemCount(); }
    QString ItemText(int row, int column) const { return model_->Cell(row, column); }

    // The selected row, -1 for none; selecting -1 clears the selection.
    int SelectedRow() const;
    void SelectRow(int row);
    // The row at a point of the viewport, -1 for none.
    int RowAt(const QPoint& point) const;
    // Whether a shown cell's text is longer than its column shows (the view elides it).
    bool CellIsElided(int row, int column) const;
    // The width of a column whose cells reach the bound, and the width a cell's text needs to show
    // whole (its text and the margins at either side).
    int ColumnBound() const;
    int CellWidth(QStringView text) const;
    // The height of every row.
    int RowHeight() const { return rowHeight_; }

    // The captions, and the columns' widths and visibility.
    QHeaderView* header() const { return header_; }
    int columnWidth(int column) const;
    // A width the column keeps from now on, whatever its cells.
    void setColumnWidth(int column, int width);
    bool isColumnHidden(int column) const;
    void setColumnHidden(int column, bool hidden);

    SelectHandler OnSelectItem;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;
    // Room for the captions and kMinimumRows rows.
    QSize minimumSizeHint() const override;

signals:
    void ItemCountChanged(int count);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The tool tip of an elided cell is its whole text.
    bool viewportEvent(QEvent* event) override;

private:
    // What sizes a column: its caption's width, its widest cell so far (up to the bound), and whether
    // its width was chosen (by the user or the program) and is kept.
    struct ColumnFit {
        int Caption = 0;
        int Content = 0;
        bool Chosen = false;
    };

    int RowCount() const { return model_->rowCount(); }
    // The row at a height of the viewport, which may lie outside the rows.
    int RowAtY(int y) const;
    // The rows the viewport shows whole (at least one).
    int FullyShownRows() const;
    // The part of the viewport a row takes, across the viewport's whole width.
    QRect RowRect(int row) const;
    void UpdateRow(int row);
    void MeasureRowHeight();
    // The width of a cell's text as shown (control characters made visible), or more by at most a pixel:
    // summed from the advances of its characters where it has only Latin-1 ones.
    int TextWidth(QStringView text) const;
    int MarginWidth() const;
    // The columns become as wide as the new rows need; afresh after the rows were replaced.
    void FitColumnsTo(int first, int last);
    void ApplyColumnWidths();
    // The last column of the header's order that is not hidden, -1 for none.
    int LastShownColumn() const;
    // The last shown column takes the room left at the right of the others.
    void FitLastColumn();
    void OnSectionResized(int column);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void PaintRow(QPainter& painter, int row, const QRect& area, const QStyleOptionViewItem& base);

    ReportListModel* model_ = nullptr;
    QHeaderView* header_ = nullptr;
    int rowHeight_ = 1;
    std::vector<ColumnFit> fits_;
    // The next rows to arrive replace the ones the widths were measured on.
    bool fitAfresh_ = true;
    // Set while the view sizes its columns itself.
    bool sizing_ = false;
    bool inGeometries_ = false;
    // The row under the mouse, -1 for none.
    int hoverRow_ = -1;
    // The advance of each Latin-1 character in the list's font; empty until first needed.
    mutable std::vector<float> latin1Advances_;
    std::vector<QStringView> cells_;
};
