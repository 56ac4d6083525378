#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTimer>

// The rows of a report list: one row per table row, one text per column, never sized or sorted here.
// Rows that arrive one by one (a walk adds one per reply) are collected and handed to the views in
// batches: the first rows after kFirstBatchMilliseconds, later ones at most every kBatchMilliseconds, so
// that a view lays out and paints a few times a second instead of once per row. The model's own
// accessors (ItemCount, Cell, Row) see every row at once; Flush hands the collected rows to the views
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

    // Replaces the columns; the rows are removed.
    void SetColumns(std::vector<Column> columns);
    const std::vector<Column>& Columns() const { return columns_; }

    // Appends rows; a row has one text per column (missing texts are empty, extra ones are ignored).
    void AppendRow(QStringList cells);
    void AppendRows(std::vector<QStringList> rows);
    void Clear();
    void Flush();

    // Every row, handed to the views or not.
    int ItemCount() const { return static_cast<int>(rows_.size()); }
    // The text of a cell; empty outside the rows and columns.
    QString Cell(int row, int column) const;
    const QStringList& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The number of rows the views show changed.
    void ItemCountChanged(int count);

private:
    QStringList Fitted(QStringList cells) const;

    std::vector<Column> columns_;
    std::vector<QStringList> rows_;
    // Rows 0 .. shown_ - 1 have been handed to the views.
    int shown_ = 0;
    QTimer* batch_ = nullptr;
};
