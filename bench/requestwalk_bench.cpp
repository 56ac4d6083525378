// Walks a table of 10,000 rows and 6 columns on the simulated switch through the request front door in
// callback mode, without and with a bound list view, next to net-snmp's snmptable (GET-NEXT only, -CB)
// over the same columns of the same agent, and prints the times and their ratios, and the heap that
// the walk leaves in use per row: with a list view, what the list holds for its rows. Not a test: the
// figures depend on the machine. Each ratio is given twice: of the medians, and the median of the
// ratios within each round (runs of one round follow each other, so drift of a shared machine cancels).
// The rounds rotate the order of the three kinds of run.
//
//   request_walk_bench [--runs N] [--only plain|list]
//
// --only runs one walk of that kind and nothing else (no snmptable, no warm-up): a fixed amount of work
// for an instruction count, e.g. under valgrind --tool=callgrind --toggle-collect='*RunWalk*'.

#include "bench/benchswitch.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

extern char** environ;

namespace {

const MibVarDef kBigTable[] = {
    {"1.3.6.1.3.9999.1.1.1", "bigIndex", VkSyntax::integer, VkAccess::readonly},
    {"1.3.6.1.3.9999.1.1.2", "bigName", VkSyntax::displaystr, VkAccess::readwrite},
    {"1.3.6.1.3.9999.1.1.3", "bigCount", VkSyntax::counter, VkAccess::readonly},
    {"1.3.6.1.3.9999.1.1.4", "bigAddress", VkSyntax::ipaddress, VkAccess::readwrite},
    {"1.3.6.1.3.9999.1.1.5", "bigMac", VkSyntax::macaddress, VkAccess::readwrite},
    {"1.3.6.1.3.9999.1.1.6", "bigRowStatus", VkSyntax::integer, VkAccess::readwrite},
    {},
};

struct Figures {
    double wall = 0;
    double cpu = 0;
    // Of the CPU time, the kernel's.
    double system = 0;
    // Heap bytes in use after the walk (the rows shown) less before it, per row.
    double heapPerRow = 0;
    int rows = 0;
};

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double CpuOf(const rusage& usage) {
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// net-snmp's snmptable over the table, its output discarded; wall and CPU time of the child.
Figures RunSnmptable(uint16_t port) {
    const std::string agent = "127.0.0.1:" + std::to_string(port);
    const std::string mibDir = KMR_BENCH_DIR;
    std::vector<std::string> args = {"snmptable",
                                     "-v2c",
                                     "-c",
                                     "public",
                                     "-CB",
                                     "-Cf",
                                     "\t",
                                     "-M",
                                     mibDir,
                                     "-m",
                                     "BENCH-TABLE-MIB",
                                     agent,
                                     "BENCH-TABLE-MIB::bigTable"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    Figures figures;
    if (posix_spawnp(&child, "snmptable", &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "snmptable could not be started\n");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    figures.wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    figures.cpu = CpuOf(usage);
    figures.system = Seconds(usage.ru_stime);
    posix_spawn_file_actions_destroy(&actions);
    return figures;
}

// The front door's asynchronous walk of the table, with or without a list view on the screen.
Figures RunWalk(bool withListView) {
    QWidget window;
    window.resize(900, 600);
    ReportListView* list = nullptr;
    if (withListView) {
        list = new ReportListView(&window);
        list->resize(900, 600);
        window.show();
    }
    VkSNMPRequest2Edits request(&window);
    request.VarList = VkSNMPVarList(kBigTable, MVT_UMV, 1);
    if (list != nullptr) {
        request.BindListView(list, false);
    }
    bool done = false;
    int code = 0;
    request.OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError* error) {
        done = true;
        code = error->Code;
    };
    QCoreApplication::processEvents();
    const double heapBefore = HeapBytesInUse();
    rusage before{};
    rusage after{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer clock;
    clock.start();
    request.Get();
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Figures figures;
    figures.wall = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    getrusage(RUSAGE_SELF, &after);
    figures.cpu = CpuOf(after) - CpuOf(before);
    figures.system = Seconds(after.ru_stime) - Seconds(before.ru_stime);
    figures.rows = request.RowCount;
    // The rows handed to the view and laid out, as a user scrolling the list would have them.
    QCoreApplication::processEvents();
    if (list != nullptr) {
        list->scrollToBottom();
        QCoreApplication::processEvents();
    }
    figures.heapPerRow = (HeapBytesInUse() - heapBefore) / std::max(figures.rows, 1);
    if (code != 0 || (list != nullptr && list->ItemCount() != figures.rows)) {
        std::fprintf(stderr, "the walk failed: code %d, %d rows\n", code, figures.rows);
        std::exit(1);
    }
    return figures;
}

Figures Median(const std::vector<Figures>& runs) {
    auto middle = [&](auto field) {
        std::vector<double> values;
        for (const Figures& f : runs) {
            values.push_back(f.*field);
        }
        return MedianOf(std::move(values));
    };
    Figures m;
    m.wall = middle(&Figures::wall);
    m.cpu = middle(&Figures::cpu);
    m.heapPerRow = middle(&Figures::heapPerRow);
    m.rows = runs.front().rows;
    return m;
}

// The median of the ratios of runs of one round. Runs of one round follow each other within seconds, so
// a machine whose speed drifts between rounds (a shared one) moves both sides of each ratio alike.
double PairedRatio(const std::vector<Figures>& runs, const std::vector<Figures>& reference,
                   double Figures::*field) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        ratios.push_back(runs[r].*field / reference[r].*field);
    }
    return MedianOf(std::move(ratios));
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
        std::fprintf(stderr, "the simulated switch did not start\n");
        return 1;
    }
    const uint16_t port = sim.Port();
    OpenBenchSession(work.path(), port);
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--only") {
            const bool withList = std::string(argv[i + 1]) == "list";
            const Figures f = RunWalk(withList);
            std::printf("%s: %d rows, wall %.3f s, cpu %.3f s (system %.3f s), heap %.0f B/row\n",
                        withList ? "front door, list view" : "front door, no list view", f.rows, f.wall,
                        f.cpu, f.system, f.heapPerRow);
            return 0;
        }
    }

    // One walk each to warm the agent and the caches, then the measured runs, interleaved. Each round
    // starts with another of the three kinds, so that none always runs after the others (on an agent and
    // a heap the run before it left behind).
    RunSnmptable(port);
    RunWalk(false);
    RunWalk(true);
    std::vector<Figures> table, plain, listed;
    const std::function<void()> kinds[] = {[&] { table.push_back(RunSnmptable(port)); },
                                           [&] { plain.push_back(RunWalk(false)); },
                                           [&] { listed.push_back(RunWalk(true)); }};
    for (int r = 0; r < runs; ++r) {
        for (int k = 0; k < 3; ++k) {
            kinds[(r + k) % 3]();
        }
    }
    const Figures t = Median(table);
    const Figures p = Median(plain);
    const Figures l = Median(listed);
    std::printf("Walk of %d rows x 6 columns by GET-NEXT, median of %d runs\n", p.rows, runs);
    std::printf("%-34s %9s %9s %8s %8s %11s %9s %9s\n", "", "wall s", "cpu s", "wall x", "cpu x",
                "heap B/row", "wall x/r", "cpu x/r");
    std::printf("%-34s %9.3f %9.3f %8s %8s %11s %9s %9s\n", "snmptable -CB", t.wall, t.cpu, "1.00", "1.00",
                "", "1.00", "1.00");
    const auto line = [&](const char* name, const Figures& f, const std::vector<Figures>& all) {
        std::printf("%-34s %9.3f %9.3f %8.2f %8.2f %11.0f %9.2f %9.2f\n", name, f.wall, f.cpu,
                    f.wall / t.wall, f.cpu / t.cpu, f.heapPerRow, PairedRatio(all, table, &Figures::wall),
                    PairedRatio(all, table, &Figures::cpu));
    };
    line("front door, no list view", p, plain);
    line("front door, list view", l, listed);
    std::printf("x: ratio of the medians; x/r: median of the ratios within each round\n");
    std::printf("List memory per row (list view run): %.0f bytes\n", l.heapPerRow);
    std::printf("Targets: cpu <= 1.3x without the list view and <= 1.5x with it; wall <= 1.1x; "
                "list memory <= 300 bytes per row\n");
    return 0;
}
