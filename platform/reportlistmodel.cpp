#include "platform/reportlistmodel.h"

ReportListModel::ReportListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportListModel::SetColumns(std::vector<Column> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    rows_.clear();
    endResetModel();
    emit ItemCountChanged(0);
}

QStringList ReportListModel::Fitted(QStringList cells) const {
    const int count = static_cast<int>(columns_.size());
    while (cells.size() < count) {
        cells.append(QString());
    }
    if (cells.size() > count) {
        cells.erase(cells.begin() + count, cells.end());
    }
    return cells;
}

void ReportListModel::AppendRow(QStringList cells) {
    const int at = ItemCount();
    beginInsertRows(QModelIndex(), at, at);
    rows_.push_back(Fitted(std::move(cells)));
    endInsertRows();
    emit ItemCountChanged(ItemCount());
}

void ReportListModel::AppendRows(std::vector<QStringList> rows) {
    if (rows.empty()) {
        return;
    }
    const int at = ItemCount();
    beginInsertRows(QModelIndex(), at, at + static_cast<int>(rows.size()) - 1);
    rows_.reserve(rows_.size() + rows.size());
    for (QStringList& cells : rows) {
        rows_.push_back(Fitted(std::move(cells)));
    }
    endInsertRows();
    emit ItemCountChanged(ItemCount());
}

void ReportListModel::Clear() {
    if (rows_.empty()) {
        return;
    }
    beginResetModel();
    rows_.clear();
    endResetModel();
    emit ItemCountChanged(0);
}

QString ReportListModel::Cell(int row, int column) const {
    if (row < 0 || row >= ItemCount() || column < 0 || column >= static_cast<int>(columns_.size())) {
        return QString();
    }
    return rows_[static_cast<std::size_t>(row)].at(column);
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ItemCount();
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) {
        return QVariant();
    }
    return Cell(index.row(), index.column());
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns_.size())) {
        return QVariant();
    }
    return columns_[static_cast<std::size_t>(section)].Caption;
}
