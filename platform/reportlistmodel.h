#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimer>

// The texts of one row, cell after cell in one buffer: how a row is handed to a report list without a
// string of its own per cell. Meant to be reused from row to row.
class ReportRowText {
public:
    void Clear();
    void AddCell(QStringView text);
    // A cell of a value's bytes, as the list of that character set shows them (platform/widgettext.h
    // ToCellText), so that the cell's text goes back byte for byte.
    void AddBytesCell(std::string_view bytes, const QObject* list = nullptr);

    int CellCount() const { return static_cast<int>(ends_.size()); }
    QStringView Cell(int k) const;

private:
    // Kept between rows: clearing keeps the room the longest row needed.
    std::u16string text_;
    std::vector<std::size_t> ends_;
};

// The rows of a report list: one row per table row, one text per column, never sized or sorted here.
// The texts are kept as they were given, compactly: the cells of all rows one after another in large
// blocks, each cell preceded by its length, so that a row costs little more than its characters.
//
// Rows that arrive one by one (a walk adds one per reply) are collected and handed to the views in
// batches: the first rows after kFirstBatchMilliseconds, later ones at most every kBatchMilliseconds, so
// that a view lays out and paints a few times a second instead of once per row. The model's own
// accessors (ItemCount, Cell) see every row at once; Flush hands the collected rows to the views
// immediately.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString Caption;
        bool Hidden = false;
    };

    static constexpr int kFirstBatchMilliseconds = 50;
    static constexpr int kBatchMilliseconds = 250;

    explicit ReportListModel(QObject* parent = nullptr);
    ~ReportListModel() override;

    // Replaces the columns; the rows are removed.
    void SetColumns(std::vector<Column> columns);
    const std::vector<Column>& Columns() const { return columns_; }

    // Appends rows; a row has one text per column (missing texts are empty, extra ones are ignored).
    void AppendRow(const QStringList& cells);
    void AppendRow(const ReportRowText& row);
    void AppendRows(const std::vector<QStringList>& rows);
    void Clear();
    void Flush();

    // Every row, handed to the views or not.
    int ItemCount() const { return static_cast<int>(rows_.size()); }
    // The text of a cell; empty outside the rows and columns.
    QString Cell(int row, int column) const;
    // The texts of a row, one per column, read in one pass; valid until rows are added or removed.
    void RowCells(int row, std::vector<QStringView>& cells) const;

    // The view lays out every row again after each batch: index and flags answer without the base
    // classes' round of virtual calls, as a flat table whose rows never have children.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The number of rows the views show changed.
    void ItemCountChanged(int count);

private:
    // Where a row's cells start: a block and the place in it.
    struct RowPlace {
        uint32_t Block = 0;
        uint32_t Offset = 0;
    };

    // Stores a row's cells (fitted to the columns) and schedules the views' batch.
    template <typename CellAt>
    void Store(int cellCount, CellAt cellAt);
    // Room for `units` more UTF-16 units; returns where they go.
    char16_t* Reserve(std::size_t units, RowPlace& place);
    QStringView CellView(int row, int column) const;
    // Whether a cell lies in the rows handed to the views and in the columns.
    bool IsShownCell(int row, int column) const;
    void RowAdded();
    void ReleaseRows();

    std::vector<Column> columns_;
    std::vector<RowPlace> rows_;
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    // Units used in the last block, and its size.
    std::size_t used_ = 0;
    std::size_t blockSize_ = 0;
    // Rows 0 .. shown_ - 1 have been handed to the views.
    int shown_ = 0;
    QTimer* batch_ = nullptr;
};
