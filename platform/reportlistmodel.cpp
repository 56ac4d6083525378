#include "platform/reportlistmodel.h"

#include "platform/widgettext.h"

ReportListModel::ReportListModel(QObject* parent) : QAbstractTableModel(parent), batch_(new QTimer(this)) {
    batch_->setSingleShot(true);
    connect(batch_, &QTimer::timeout, this, &ReportListModel::Flush);
}

void ReportListModel::SetColumns(std::vector<Column> columns) {
    batch_->stop();
    beginResetModel();
    columns_ = std::move(columns);
    rows_.clear();
    shown_ = 0;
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
    rows_.push_back(Fitted(std::move(cells)));
    if (!batch_->isActive()) {
        batch_->start(shown_ == 0 ? kFirstBatchMilliseconds : kBatchMilliseconds);
    }
}

void ReportListModel::AppendRows(std::vector<QStringList> rows) {
    rows_.reserve(rows_.size() + rows.size());
    for (QStringList& cells : rows) {
        rows_.push_back(Fitted(std::move(cells)));
    }
    Flush();
}

void ReportListModel::Flush() {
    batch_->stop();
    const int count = ItemCount();
    if (shown_ >= count) {
        return;
    }
    beginInsertRows(QModelIndex(), shown_, count - 1);
    shown_ = count;
    endInsertRows();
    emit ItemCountChanged(count);
}

void ReportListModel::Clear() {
    batch_->stop();
    if (rows_.empty()) {
        return;
    }
    beginResetModel();
    rows_.clear();
    shown_ = 0;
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
    return parent.isValid() ? 0 : shown_;
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= shown_) {
        return QVariant();
    }
    // A cell shows switch data as plain text with its control characters visible; Cell keeps the text.
    return VisibleText(Cell(index.row(), index.column()));
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns_.size())) {
        return QVariant();
    }
    return columns_[static_cast<std::size_t>(section)].Caption;
}
