// Fills a shown report list the way a long walk does, 250 rows a batch, and prints what each batch costs
// (appending its rows, handing them to the view, the layout and the paint that follow). A batch must
// cost what it adds: the mean of the last ten batches is compared with the mean of batches 2 to 11.
//
// list_append_bench [rows] [batch rows]   (defaults: 200000 rows, 250 a batch)

#include "bench/benchlist.h"
#include "platform/reportlistview.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include <QApplication>

namespace {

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
    ReportListView* list = ShowBenchList(window);

    std::vector<double> batches;
    ReportRowText row;
    const double start = ThreadCpuSeconds();
    for (int first = 0; first < rows; first += batchRows) {
        const double before = ThreadCpuSeconds();
        for (int r = first; r < std::min(rows, first + batchRows); ++r) {
            AddBenchRow(*list, row, r);
        }
        list->Model()->Flush();
        QCoreApplication::processEvents();
        batches.push_back((ThreadCpuSeconds() - before) * 1e3);
    }
    const double total = (ThreadCpuSeconds() - start) * 1e3;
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
