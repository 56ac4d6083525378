#include "platform/reportlistmodel.h"

#include "platform/widgettext.h"

#include <algorithm>

namespace {

// UTF-16 units of one block of cell texts (128 KiB); a row longer than that gets a block of its own.
constexpr std::size_t kBlockUnits = 64 * 1024;

// A cell's length goes before its text: one unit below 0x8000, else two with the high bit set in the
// first.
constexpr std::size_t kShortLength = 0x8000;

std::size_t LengthUnits(std::size_t length) {
    return length < kShortLength ? 1 : 2;
}

char16_t* WriteCell(char16_t* at, QStringView text) {
    const auto length = static_cast<std::size_t>(text.size());
    if (length < kShortLength) {
        *at++ = static_cast<char16_t>(length);
    } else {
        *at++ = static_cast<char16_t>(kShortLength | (length >> 16));
        *at++ = static_cast<char16_t>(length & 0xFFFF);
    }
    return std::copy(text.utf16(), text.utf16() + length, at);
}

// The cell that starts at `at`, and where the next one starts.
QStringView ReadCell(const char16_t*& at) {
    std::size_t length = *at++;
    if (length >= kShortLength) {
        length = ((length & (kShortLength - 1)) << 16) | *at++;
    }
    const QStringView cell(at, static_cast<qsizetype>(length));
    at += length;
    return cell;
}

} // namespace

void ReportRowText::Clear() {
    text_.clear();
    ends_.clear();
}

void ReportRowText::AddCell(QStringView text) {
    text_.append(text.utf16(), static_cast<std::size_t>(text.size()));
    ends_.push_back(text_.size());
}

void ReportRowText::AddBytesCell(std::string_view bytes, const QObject* list) {
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (!ascii || UsesShiftJisCharSet(list)) {
        AddCell(ToCellText(bytes, list));
        return;
    }
    // ASCII, the common case: one character per byte, without a string of its own.
    const std::size_t start = text_.size();
    text_.resize(start + bytes.size());
    std::transform(bytes.begin(), bytes.end(), text_.begin() + static_cast<std::ptrdiff_t>(start),
                   [](char byte) { return static_cast<char16_t>(static_cast<unsigned char>(byte)); });
    ends_.push_back(text_.size());
}

QStringView ReportRowText::Cell(int k) const {
    const auto index = static_cast<std::size_t>(k);
    const std::size_t start = index == 0 ? 0 : ends_[index - 1];
    return QStringView(text_.data() + start, static_cast<qsizetype>(ends_[index] - start));
}

ReportListModel::ReportListModel(QObject* parent) : QAbstractTableModel(parent), batch_(new QTimer(this)) {
    batch_->setSingleShot(true);
    connect(batch_, &QTimer::timeout, this, &ReportListModel::Flush);
}

ReportListModel::~ReportListModel() = default;

void ReportListModel::ReleaseRows() {
    // The memory goes back at once: a list read again may be much shorter.
    std::vector<RowPlace>().swap(rows_);
    std::vector<std::unique_ptr<char16_t[]>>().swap(blocks_);
    used_ = 0;
    blockSize_ = 0;
    shown_ = 0;
}

void ReportListModel::SetColumns(std::vector<Column> columns) {
    batch_->stop();
    beginResetModel();
    columns_ = std::move(columns);
    ReleaseRows();
    endResetModel();
    emit ItemCountChanged(0);
}

char16_t* ReportListModel::Reserve(std::size_t units, RowPlace& place) {
    if (blocks_.empty() || used_ + units > blockSize_) {
        blockSize_ = std::max(kBlockUnits, units);
        blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(blockSize_));
        used_ = 0;
    }
    place.Block = static_cast<uint32_t>(blocks_.size() - 1);
    place.Offset = static_cast<uint32_t>(used_);
    used_ += units;
    return blocks_.back().get() + place.Offset;
}

template <typename CellAt>
void ReportListModel::Store(int cellCount, CellAt cellAt) {
    const int columns = static_cast<int>(columns_.size());
    std::size_t units = 0;
    for (int c = 0; c < columns; ++c) {
        const std::size_t length = c < cellCount ? static_cast<std::size_t>(cellAt(c).size()) : 0;
        units += LengthUnits(length) + length;
    }
    RowPlace place;
    char16_t* at = Reserve(units, place);
    for (int c = 0; c < columns; ++c) {
        at = WriteCell(at, c < cellCount ? cellAt(c) : QStringView());
    }
    rows_.push_back(place);
}

void ReportListModel::RowAdded() {
    if (!batch_->isActive()) {
        batch_->start(shown_ == 0 ? kFirstBatchMilliseconds : kBatchMilliseconds);
    }
}

void ReportListModel::AppendRow(const QStringList& cells) {
    Store(static_cast<int>(cells.size()), [&](int c) { return QStringView(cells[c]); });
    RowAdded();
}

void ReportListModel::AppendRow(const ReportRowText& row) {
    Store(row.CellCount(), [&](int c) { return row.Cell(c); });
    RowAdded();
}

void ReportListModel::AppendRows(const std::vector<QStringList>& rows) {
    rows_.reserve(rows_.size() + rows.size());
    for (const QStringList& cells : rows) {
        Store(static_cast<int>(cells.size()), [&](int c) { return QStringView(cells[c]); });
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
    ReleaseRows();
    endResetModel();
    emit ItemCountChanged(0);
}

QStringView ReportListModel::CellView(int row, int column) const {
    const RowPlace& place = rows_[static_cast<std::size_t>(row)];
    const char16_t* at = blocks_[place.Block].get() + place.Offset;
    for (int c = 0; c < column; ++c) {
        ReadCell(at);
    }
    return ReadCell(at);
}

QString ReportListModel::Cell(int row, int column) const {
    if (row < 0 || row >= ItemCount() || column < 0 || column >= static_cast<int>(columns_.size())) {
        return QString();
    }
    return CellView(row, column).toString();
}

void ReportListModel::RowCells(int row, std::vector<QStringView>& cells) const {
    cells.clear();
    if (row < 0 || row >= ItemCount()) {
        return;
    }
    const RowPlace& place = rows_[static_cast<std::size_t>(row)];
    const char16_t* at = blocks_[place.Block].get() + place.Offset;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        cells.push_back(ReadCell(at));
    }
}

bool ReportListModel::IsShownCell(int row, int column) const {
    return row >= 0 && column >= 0 && row < shown_ && column < static_cast<int>(columns_.size());
}

QModelIndex ReportListModel::index(int row, int column, const QModelIndex& parent) const {
    return !parent.isValid() && IsShownCell(row, column) ? createIndex(row, column) : QModelIndex();
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex& index) const {
    if (index.model() != this || !IsShownCell(index.row(), index.column())) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

int ReportListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int ReportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !IsShownCell(index.row(), index.column())) {
        return QVariant();
    }
    // A cell shows switch data as plain text with its control characters visible; Cell keeps the text.
    return VisibleText(CellView(index.row(), index.column()).toString());
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns_.size())) {
        return QVariant();
    }
    return columns_[static_cast<std::size_t>(section)].Caption;
}

#include "moc_reportlistmodel.cpp"
