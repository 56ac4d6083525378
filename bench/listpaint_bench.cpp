// Fills a report list view on the screen the way a walk does (rows appended and handed to the view in
// batches) and repaints it, and prints the CPU time each takes: the list's own cost without a switch.

#include "bench/benchlist.h"
#include "platform/reportlistview.h"

#include <cstdio>
#include <string>

#include <QApplication>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int rows = 10000;
    const int batches = argc > 1 ? std::stoi(argv[1]) : 14;
    QWidget window;
    ReportListView* list = ShowBenchList(window);
    for (int round = 0; round < 3; ++round) {
        list->ClearItems();
        QCoreApplication::processEvents();
        const double start = ThreadCpuSeconds();
        ReportRowText row;
        for (int r = 0; r < rows; ++r) {
            AddBenchRow(*list, row, r);
            if ((r + 1) % (rows / batches) == 0) {
                list->Model()->Flush();
                QCoreApplication::processEvents();
            }
        }
        list->Model()->Flush();
        QCoreApplication::processEvents();
        const double filled = ThreadCpuSeconds();
        const int repaints = 50;
        for (int k = 0; k < repaints; ++k) {
            list->viewport()->repaint();
        }
        const double painted = ThreadCpuSeconds();
        std::printf("fill %d rows in %d batches: %.1f ms; one full repaint: %.2f ms\n", rows, batches,
                    (filled - start) * 1e3, (painted - filled) * 1e3 / repaints);
    }
    return 0;
}
