// A generic list dialog over a table of 10,000 rows on the simulated switch: the time from opening the
// dialog to its last row shown, next to the same walk through the request front door without a list,
// and the time the shown dialog takes to follow resizes. Prints the figures and the ratio; not a test:
// the figures depend on the machine.
//
//   configform_list_bench [--runs N]

#include "bench/benchswitch.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmplistviewpanel.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

namespace {

constexpr int kRows = 10000;

// The walk through the front door alone: no dialog, no list.
double WalkWithoutList() {
    QWidget window;
    VkSNMPRequest2Edits request(&window);
    request.VarList = VkSNMPVarList(kBenchTable, MVT_UMV, 1);
    bool done = false;
    request.OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError*) { done = true; };
    QElapsedTimer clock;
    clock.start();
    request.Get();
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (request.RowCount != kRows) {
        Fail("the walk without a list did not read every row");
    }
    return seconds;
}

struct ListFigures {
    double open = 0;      // from constructing the dialog to the last row shown
    double resizeMax = 0; // longest time to follow one resize, in milliseconds
    double resizeMean = 0;
};

// The dialog as a menu command opens it, until its last row is on the screen; then resizes.
ListFigures OpenList() {
    ListFigures figures;
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<TConfigForm>();
    auto request = std::make_unique<VkSNMPRequest2Edits>(form.get());
    request->VarList = VkSNMPVarList(kBenchTable, MVT_UMV, 1);
    TSNMPListViewPanel* panel = form->SetListView(request.get(), -1, nullptr, -1, nullptr);
    bool done = false;
    request->OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError*) { done = true; };
    form->resize(form->width(), 450);
    form->show();
    ReportListView* view = panel->List->ListView;
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    view->scrollToBottom();
    QCoreApplication::processEvents();
    figures.open = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (view->ItemCount() != kRows) {
        Fail("the list did not show every row");
    }

    const QSize sizes[] = {{900, 700}, {500, 350}, {1200, 800}, {640, 450}};
    double total = 0;
    int count = 0;
    for (int round = 0; round < 5; ++round) {
        for (const QSize& size : sizes) {
            QElapsedTimer step;
            step.start();
            form->resize(size);
            QCoreApplication::processEvents();
            form->repaint();
            const double ms = static_cast<double>(step.nsecsElapsed()) / 1e6;
            figures.resizeMax = std::max(figures.resizeMax, ms);
            total += ms;
            ++count;
        }
    }
    figures.resizeMean = total / count;
    form->close();
    form.reset();
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int runs = RunsOption(argc, argv);

    QTemporaryDir work;
    const BenchSwitch sim(work.path(), 28,
                          {"--seed", QStringLiteral(KMR_SOURCE_DIR "/tests/simswitch/seeds/bigtable.json")});
    if (!sim.Started()) {
        Fail("the simulated switch did not start");
    }
    OpenBenchSession(work.path(), sim.Port());

    // One of each to warm the agent and the caches, then the measured runs, interleaved.
    WalkWithoutList();
    OpenList();
    std::vector<double> walks, opens, resizeMax, resizeMean;
    for (int r = 0; r < runs; ++r) {
        walks.push_back(WalkWithoutList());
        const ListFigures list = OpenList();
        opens.push_back(list.open);
        resizeMax.push_back(list.resizeMax);
        resizeMean.push_back(list.resizeMean);
    }
    const double walk = MedianOf(walks);
    const double open = MedianOf(opens);
    std::printf("Table of %d rows x 6 columns, median of %d runs\n", kRows, runs);
    std::printf("%-46s %9.3f s\n", "walk through the front door, no list", walk);
    std::printf("%-46s %9.3f s\n", "list dialog, opened to last row shown", open);
    std::printf("%-46s %9.2f x  (target <= 1.30)\n", "ratio", open / walk);
    std::printf("%-46s %9.1f ms mean, %.1f ms longest\n", "list dialog following a resize",
                MedianOf(resizeMean), MedianOf(resizeMax));
    return 0;
}
