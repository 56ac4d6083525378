// Fills a shown report list the way a long walk does, 250 rows a batch, and prints what each batch costs
// (appending its rows, handing them to the view, the layout and the paint that follow). A batch must
// cost what it adds: the mean of the last ten batches is compared with the mean of batches 2 to 11.
//
// list_append_bench [rows] [batch rows]   (defaults: 200000 rows, 250 a batch)

#include "platform/reportlistview.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include <QApplication>

namespace {

double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void AddRow(ReportListView& list, ReportRowText& row, int r) {
    row.Clear();
    row.AddLatin1Cell(std::to_string(r + 1));
    row.AddLatin1Cell("row-name-" + std::to_string(r + 1));
    row.AddLatin1Cell(std::to_string(r * 7919));
    row.AddLatin1Cell("10." + std::to_string(r / 65536 % 256) + "." + std::to_string(r / 256 % 256) + "." +
                      std::to_string(r % 256));
    row.AddLatin1Cell("active(1)");
    row.AddLatin1Cell("1 days 02:03:04.05");
    list.AddItem(row);
}

double Mean(const std::vector<double>& values, std::size_t from, std::size_t count) {
    return std::accumulate(values.begin() + static_cast<std::ptrdiff_t>(from),
                           values.begin() + static_cast<std::ptrdiff_t>(from + count), 0.0) /
           static_cast<double>(count);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int rows = argc > 1 ? std::stoi(argv[1]) : 200000;
    const int batchRows = argc > 2 ? std::stoi(argv[2]) : 250;
    QWidget window;
    window.resize(900, 600);
    auto* list = new ReportListView(&window);
    list->resize(900, 600);
    list->SetColumns({{"bigIndex"}, {"bigName"}, {"bigCount"}, {"bigAddress"}, {"bigStatus"}, {"bigTicks"}});
    window.show();
    QCoreApplication::processEvents();

    std::vector<double> batches;
    ReportRowText row;
    const double start = ThreadCpu();
    for (int first = 0; first < rows; first += batchRows) {
        const double before = ThreadCpu();
        for (int r = first; r < std::min(rows, first + batchRows); ++r) {
            AddRow(*list, row, r);
        }
        list->Model()->Flush();
        QCoreApplication::processEvents();
        batches.push_back((ThreadCpu() - before) * 1e3);
    }
    const double total = (ThreadCpu() - start) * 1e3;
    if (batches.size() < 21) {
        std::printf("too few batches: %zu\n", batches.size());
        return 1;
    }
    const double early = Mean(batches, 1, 10);
    const double late = Mean(batches, batches.size() - 10, 10);
    std::printf("%d rows in %zu batches of %d: %.0f ms in all\n", rows, batches.size(), batchRows, total);
    std::printf("batches 2-11: %.3f ms each; last ten: %.3f ms each; ratio %.2f (flat within 1.5)\n", early,
                late, late / early);
    return late / early <= 1.5 ? 0 : 2;
}
