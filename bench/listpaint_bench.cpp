// Fills a report list view on the screen the way a walk does (rows appended and handed to the view in
// batches) and repaints it, and prints the CPU time each takes: the list's own cost without a switch.
#include "platform/reportlistview.h"

#include <cstdio>
#include <ctime>
#include <string>

#include <QApplication>

namespace {

double ThreadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int rows = 10000;
    const int batches = argc > 1 ? std::stoi(argv[1]) : 14;
    QWidget window;
    window.resize(900, 600);
    auto* list = new ReportListView(&window);
    list->resize(900, 600);
    list->SetColumns({{"bigIndex"}, {"bigName"}, {"bigCount"}, {"bigAddress"}, {"bigStatus"}, {"bigTicks"}});
    window.show();
    QCoreApplication::processEvents();
    for (int round = 0; round < 3; ++round) {
        list->ClearItems();
        QCoreApplication::processEvents();
        const double start = ThreadCpu();
        ReportRowText row;
        for (int r = 0; r < rows; ++r) {
            row.Clear();
            row.AddLatin1Cell(std::to_string(r + 1));
            row.AddLatin1Cell("row-name-" + std::to_string(r + 1));
            row.AddLatin1Cell(std::to_string(r * 7919));
            row.AddLatin1Cell("10.0." + std::to_string(r / 256 % 256) + "." + std::to_string(r % 256));
            row.AddLatin1Cell("active(1)");
            row.AddLatin1Cell("1 days 02:03:04.05");
            list->AddItem(row);
            if ((r + 1) % (rows / batches) == 0) {
                list->Model()->Flush();
                QCoreApplication::processEvents();
            }
        }
        list->Model()->Flush();
        QCoreApplication::processEvents();
        const double filled = ThreadCpu();
        const int repaints = 50;
        for (int k = 0; k < repaints; ++k) {
            list->viewport()->repaint();
        }
        const double painted = ThreadCpu();
        std::printf("fill %d rows in %d batches: %.1f ms; one full repaint: %.2f ms\n", rows, batches,
                    (filled - start) * 1e3, (painted - filled) * 1e3 / repaints);
    }
    return 0;
}
