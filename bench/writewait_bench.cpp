// The CPU a write costs while it waits for a walk of the list it writes: a generic list dialog reads a
// table of 16,000 rows on the simulated switch, once alone and once with a write (a new row, written
// with the list panel's Set Checked, as its Add dialog writes it) asked for while the walk is under way,
// which waits in place until the walk has ended and then writes. Both with the switch answering at once
// and answering every request 10 ms late. Prints the process CPU and the wall time of each, and the
// ratio of the CPU (the wait should cost no more than the read it waits for). Not a test: the figures
// depend on the machine.
//
//   write_wait_bench [--runs N] [--rows N] [--delays MS,MS,...]

#include "bench/benchswitch.h"
#include "framework/editspanel.h"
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
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

constexpr int kNameRow = 1;
constexpr int kStatusRow = 5;
// The write is asked for this long after the dialog was shown, while the walk runs.
constexpr int kWriteAfterMs = 300;

int IntOption(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == name) {
            return std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return fallback;
}

std::vector<int> DelaysOption(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--delays") {
            std::vector<int> delays;
            for (const QString& part : QString::fromLocal8Bit(argv[i + 1]).split(u',')) {
                delays.push_back(part.toInt());
            }
            return delays;
        }
    }
    return {0, 10};
}

struct Figures {
    double cpu = 0;
    double wall = 0;
};

// The panel's editor rows give a new row (index `index`) with a name and createAndGo, ticked, as an
// Add dialog leaves them when its Set Checked is pressed.
void FillNewRow(TEditsPanel& editor, int index) {
    editor.MakeRowEditable(0);
    editor.SetRowText(0, std::to_string(index));
    editor.SetRowText(kNameRow, "bench");
    editor.SetRowText(kStatusRow, "4");
    for (int row : {0, kNameRow, kStatusRow}) {
        editor.Rows[static_cast<std::size_t>(row)].box->setChecked(true);
    }
}

// Opens the list dialog, which reads the table; with `write`, the panel's Set Checked is pressed while
// the walk runs. Ends once the walk has ended and the write (if any) has returned.
Figures ReadList(int rows, bool write) {
    auto form = std::make_unique<TConfigForm>();
    auto request = std::make_unique<VkSNMPRequest2Edits>(form.get());
    request->VarList = VkSNMPVarList(kBenchTable, MVT_UMV, 1);
    TSNMPListViewPanel* panel = form->SetListView(request.get(), -1, nullptr, -1, nullptr);
    bool walked = false;
    bool written = !write;
    request->OnEndGet = [&](VkSNMPRequest2Controls*, VkSNMPError*) { walked = true; };
    if (write) {
        QTimer::singleShot(kWriteAfterMs, form.get(), [&] {
            if (walked) {
                Fail("the walk ended before the write was asked for: too few rows");
            }
            FillNewRow(*panel->Editor, rows + 1);
            if (panel->SetCheckedClick(nullptr) != SetCheckedOutcome::Written) {
                Fail("the write did not take hold");
            }
            written = true;
        });
    }
    const double cpuBefore = ProcessCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    form->resize(form->width(), 450);
    form->show();
    while (!walked || !written) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Figures figures{.cpu = ProcessCpuSeconds() - cpuBefore,
                    .wall = static_cast<double>(clock.nsecsElapsed()) / 1e9};
    if (panel->List->ListView->ItemCount() != rows) {
        Fail("the list did not show every row");
    }
    form->close();
    form.reset();
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int runs = RunsOption(argc, argv, 1);
    const int rows = IntOption(argc, argv, "--rows", 16000);
    const std::vector<int> delays = DelaysOption(argc, argv);

    QTemporaryDir work;
    const QString rowsSeed = work.path() + "/rows.json";
    QFile seed(rowsSeed);
    if (!seed.open(QIODevice::WriteOnly) ||
        seed.write(QStringLiteral("{\"vars\": {\"big_rows\": %1}}").arg(rows).toUtf8()) < 0) {
        Fail("the seed of the row count could not be written");
    }
    seed.close();
    const BenchSwitch sim(work.path(), 28,
                          {"--seed", QStringLiteral(KMR_SOURCE_DIR "/tests/simswitch/seeds/bigtable.json"),
                           "--seed", rowsSeed});
    if (!sim.Started()) {
        Fail("the simulated switch did not start");
    }
    OpenBenchSession(work.path(), sim.Port());
    SnmpDefaults.Security.WriteCommunity = "private";
    // The row the write makes, removed after each run: every column of its index.
    QStringList removeNewRow;
    for (int column = 1; column <= 6; ++column) {
        removeNewRow << "--unset" << QStringLiteral("1.3.6.1.3.9999.1.1.%1.%2").arg(column).arg(rows + 1);
    }

    ReadList(rows, false); // warms the agent and the caches
    std::printf("Generic list of %d rows x 6 columns; the write waits for the walk (median of %d runs)\n",
                rows, runs);
    std::printf("%-10s %-26s %10s %10s\n", "switch", "", "CPU s", "wall s");
    for (int delay : delays) {
        if (!sim.Control({"--delay", QString::number(delay)})) {
            Fail("the switch's delay could not be set");
        }
        std::vector<double> aloneCpu, aloneWall, waitCpu, waitWall, ratios;
        for (int r = 0; r < runs; ++r) {
            const Figures alone = ReadList(rows, false);
            const Figures waiting = ReadList(rows, true);
            sim.Control(removeNewRow);
            aloneCpu.push_back(alone.cpu);
            aloneWall.push_back(alone.wall);
            waitCpu.push_back(waiting.cpu);
            waitWall.push_back(waiting.wall);
            ratios.push_back(waiting.cpu / alone.cpu);
        }
        const std::string answering = std::to_string(delay) + " ms";
        std::printf("%-10s %-26s %10.2f %10.2f\n", answering.c_str(), "read alone", MedianOf(aloneCpu),
                    MedianOf(aloneWall));
        std::printf("%-10s %-26s %10.2f %10.2f\n", answering.c_str(), "read with a write waiting",
                    MedianOf(waitCpu), MedianOf(waitWall));
        std::printf("%-10s %-26s %10.2f x  (target <= 1.10)\n", answering.c_str(), "CPU ratio",
                    MedianOf(ratios));
    }
    sim.Control({"--delay", "0"});
    return 0;
}
