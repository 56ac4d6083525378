#pragma once

#include "platform/reportlistmodel.h"

#include <functional>
#include <vector>

#include <QRect>
#include <QSize>
#include <QTreeView>

// A report list view: rows of texts under captioned columns, read-only, selected by whole rows, one at a
// time, the selection kept visible when the list has no focus, with grid lines. Its rows live in a
// ReportListModel, so that tables of many thousands of rows stay fluid: rows have one height and no
// column is ever sized to the contents of all its rows. A column is as wide as its caption; a cell too
// long for its column is elided and shows its whole text as a tool tip.
class ReportListView : public QTreeView {
    Q_OBJECT
public:
    // The list's selection handler: called for a row that loses (false) or gets (true) the selection.
    using SelectHandler = std::function<void(ReportListView* sender, int row, bool selected)>;

    explicit ReportListView(QWidget* parent = nullptr);

    ReportListModel* Model() const { return model_; }

    // Replaces the columns (and removes the rows): a hidden column takes no width; a visible one is as
    // wide as its caption.
    void SetColumns(std::vector<ReportListModel::Column> columns);
    int ColumnCount() const { return model_->columnCount(); }
    QString ColumnCaption(int column) const;

    // Rows added one by one are shown in batches (see ReportListModel); ItemCount and ItemText see them
    // at once.
    void AddItem(const QStringList& cells);
    void AddItem(const ReportRowText& row);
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

    SelectHandler OnSelectItem;

    // Lays the rows out again. When rows were only appended since the last layout and the rows shown
    // stay where they were, only the part of the viewport the new rows reach is repainted.
    void doItemsLayout() override;

signals:
    void ItemCountChanged(int count);

protected:
    // The tool tip of an elided cell is its whole text.
    bool viewportEvent(QEvent* event) override;

private:
    // Where the shown rows are: the scroll position, the viewport's size and the top row's place.
    struct ShownPlace {
        int HorizontalScroll = 0;
        int VerticalScroll = 0;
        QSize Viewport;
        int TopRow = -1;
        QRect TopRowRect;
        bool operator==(const ShownPlace&) const = default;
    };
    ShownPlace CurrentShownPlace() const;
    void OnRowsAboutToBeInserted(int first);
    // Where a row starts in the viewport: below the row before it; -1 when no column is shown.
    int TopOfRow(int row) const;

    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    ReportListModel* model_ = nullptr;
    // Rows appended since the last layout, from this one on, and where the rows were shown then; -1
    // when the last layout is current or when something else changed the rows.
    int appendedFrom_ = -1;
    bool otherChange_ = false;
    ShownPlace shownBeforeAppend_;
};
