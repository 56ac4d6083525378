#include "platform/reportlistmodel.h"
#include "platform/widgettext.h"

#include <gtest/gtest.h>
#include <vector>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

// The report list's rows are kept compactly, cell after cell: every text comes back as it was given,
// whatever its length or characters, and rows reach the views in batches.
namespace {

std::vector<ReportListModel::Column> Columns(int count) {
    std::vector<ReportListModel::Column> columns;
    for (int c = 0; c < count; ++c) {
        columns.push_back({QString::number(c), false});
    }
    return columns;
}

} // namespace

TEST(ReportListModel, KeepsEveryTextAsGiven) {
    const QString longest(70000, QChar(u'x')); // past the one-unit length and past a block of its own
    const QString edge(0x7FFF, QChar(u'y'));
    const QString pair = QString::fromUtf8("\xf0\x9f\x98\x80"); // a character outside the basic plane
    const struct {
        const char* what;
        QStringList given;
        QStringList kept;
    } cases[] = {
        {"short texts", {"1", "row 1", "10.0.0.1"}, {"1", "row 1", "10.0.0.1"}},
        {"empty cells", {"", "", ""}, {"", "", ""}},
        {"fewer cells than columns", {"only"}, {"only", "", ""}},
        {"more cells than columns", {"a", "b", "c", "d"}, {"a", "b", "c"}},
        {"Latin-1, controls and a NUL",
         {QString::fromLatin1("caf\xe9\x1b\0!", 7), "\t", ""},
         {QString::fromLatin1("caf\xe9\x1b\0!", 7), "\t", ""}},
        {"beyond Latin-1",
         {QString::fromUtf8("\xe6\x97\xa5"), pair, QString(QChar(0xDC82))},
         {QString::fromUtf8("\xe6\x97\xa5"), pair, QString(QChar(0xDC82))}},
        {"long texts", {longest, edge, "after"}, {longest, edge, "after"}},
    };
    ReportListModel model;
    model.SetColumns(Columns(3));
    // Each case twice: from a list of strings and from one row buffer.
    for (const auto& c : cases) {
        model.AppendRow(c.given);
        ReportRowText row;
        for (const QString& cell : c.given) {
            row.AddCell(cell);
        }
        model.AppendRow(row);
    }
    ASSERT_EQ(model.ItemCount(), 2 * static_cast<int>(std::size(cases)));
    int r = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int copy = 0; copy < 2; ++copy, ++r) {
            for (int column = 0; column < 3; ++column) {
                EXPECT_EQ(model.Cell(r, column), c.kept[column]) << "row " << r << " column " << column;
            }
        }
    }
    EXPECT_EQ(model.Cell(r, 0), QString()) << "past the rows";
    EXPECT_EQ(model.Cell(0, 3), QString()) << "past the columns";
    EXPECT_EQ(model.Cell(-1, 0), QString());
}

TEST(ReportListModel, RowsSpanManyBlocksAndClearingStartsAfresh) {
    ReportListModel model;
    model.SetColumns(Columns(2));
    ReportRowText row;
    const int rows = 20000; // several blocks of cell texts
    for (int r = 0; r < rows; ++r) {
        row.Clear();
        row.AddBytesCell(std::to_string(r));
        row.AddBytesCell(std::string("name \xe9 ") + std::to_string(r * 7));
        model.AppendRow(row);
    }
    ASSERT_EQ(model.ItemCount(), rows);
    model.Flush();
    for (int r : {0, 1, 4095, 4096, 12345, rows - 1}) {
        EXPECT_EQ(model.Cell(r, 0), QString::number(r));
        // A value that is no UTF-8 text: its octets come back as they went in, and show one character
        // each.
        const std::string name = std::string("name \xe9 ") + std::to_string(r * 7);
        EXPECT_EQ(FromWidgetText(model.Cell(r, 1)), name);
        EXPECT_EQ(model.data(model.index(r, 1)).toString(), QString::fromLatin1(name.c_str()));
    }
    model.Clear();
    EXPECT_EQ(model.ItemCount(), 0);
    model.AppendRow(QStringList{"again", "2"});
    EXPECT_EQ(model.Cell(0, 0), "again");
    EXPECT_EQ(model.Cell(0, 1), "2");
    // New columns remove the rows.
    model.SetColumns(Columns(1));
    EXPECT_EQ(model.ItemCount(), 0);
}

TEST(ReportListModel, RowsReachTheViewsInBatchesAndShowTheirControlCharactersVisibly) {
    ReportListModel model;
    model.SetColumns(Columns(1));
    QSignalSpy counts(&model, &ReportListModel::ItemCountChanged);
    model.AppendRow(QStringList{QString::fromLatin1("a\x1b"
                                                    "b")});
    model.AppendRow(QStringList{"c"});
    EXPECT_EQ(model.ItemCount(), 2) << "the model sees its rows at once";
    EXPECT_EQ(model.rowCount(), 0) << "the views get them with the batch";
    model.Flush();
    EXPECT_EQ(model.rowCount(), 2);
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0][0].toInt(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "a\\x1Bb");
    EXPECT_EQ(model.Cell(0, 0), QString::fromLatin1("a\x1b"
                                                    "b"));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::EditRole).isValid());
}

TEST(ReportListModel, IndexesAndFlagsCoverOnlyTheRowsHandedToTheViews) {
    ReportListModel model;
    model.SetColumns(Columns(2));
    model.AppendRow(QStringList{"a", "b"});
    model.AppendRow(QStringList{"c", "d"});
    model.Flush();
    model.AppendRow(QStringList{"e", "f"}); // collected, not yet handed to the views
    // Qt's own consistency checks of a model (indexes, parents, counts, flags) abort on any fault.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    ReportListModel other;
    other.SetColumns(Columns(2));
    other.AppendRows({QStringList{"x", "y"}});
    const Qt::ItemFlags cell = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    struct Case {
        int row;
        int column;
        bool valid;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 1, true}, Case{2, 0, false}, Case{0, 2, false},
                          Case{-1, 0, false}, Case{0, -1, false}}) {
        const QModelIndex index = model.index(c.row, c.column);
        EXPECT_EQ(index.isValid(), c.valid) << c.row << "," << c.column;
        EXPECT_EQ(model.flags(index), c.valid ? cell : Qt::NoItemFlags) << c.row << "," << c.column;
    }
    EXPECT_FALSE(model.index(0, 0, model.index(0, 0)).isValid()) << "rows have no children";
    EXPECT_EQ(model.flags(other.index(0, 0)), Qt::NoItemFlags) << "another model's index";
    model.Flush();
    EXPECT_EQ(model.flags(model.index(2, 1)), cell) << "the third row after its batch";
}
