#include "bench/benchlist.h"

#include "platform/reportlistview.h"

#include <ctime>
#include <string>

#include <QCoreApplication>
#include <QWidget>

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

ReportListView* ShowBenchList(QWidget& window) {
    window.resize(900, 600);
    auto* list = new ReportListView(&window);
    list->resize(900, 600);
    list->SetColumns({{"bigIndex"}, {"bigName"}, {"bigCount"}, {"bigAddress"}, {"bigStatus"}, {"bigTicks"}});
    window.show();
    QCoreApplication::processEvents();
    return list;
}

void AddBenchRow(ReportListView& list, ReportRowText& row, int r) {
    row.Clear();
    row.AddBytesCell(std::to_string(r + 1));
    row.AddBytesCell("row-name-" + std::to_string(r + 1));
    row.AddBytesCell(std::to_string(r * 7919));
    row.AddBytesCell("10." + std::to_string(r / 65536 % 256) + "." + std::to_string(r / 256 % 256) + "." +
                     std::to_string(r % 256));
    row.AddBytesCell("active(1)");
    row.AddBytesCell("1 days 02:03:04.05");
    list.AddItem(row);
}
