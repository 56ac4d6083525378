#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

// The rows of a report list: one row per table row, one text per column. Rows are appended as they
// arrive (one insertion per call, so a view updates per batch, not per cell) and never sized or sorted
// here.
class ReportListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString Caption;
        bool Hidden = false;
    };

    explicit ReportListModel(QObject* parent = nullptr);

    // Replaces the columns; the rows are removed.
    void SetColumns(std::vector<Column> columns);
    const std::vector<Column>& Columns() const { return columns_; }

    // Appends rows; a row has one text per column (missing texts are empty, extra ones are ignored).
    void AppendRow(QStringList cells);
    void AppendRows(std::vector<QStringList> rows);
    void Clear();

    int ItemCount() const { return static_cast<int>(rows_.size()); }
    // The text of a cell; empty outside the rows and columns.
    QString Cell(int row, int column) const;
    const QStringList& Row(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void ItemCountChanged(int count);

private:
    QStringList Fitted(QStringList cells) const;

    std::vector<Column> columns_;
    std::vector<QStringList> rows_;
};
