// Benchmark of the main window: the time from start to a painted front panel, and the CPU time an idle
// main window uses with its live front panel (a 60 ms blink timer and a poll every five seconds)
// compared with the same window without a panel.
//
// Usage: mainwindow_bench [--model 28|52] [--runs N] [--idle-seconds S]
// Starts a simulated switch of the model on a loopback port for the run and stops it afterwards.

#include "bench/benchswitch.h"
#include "main/mainunit.h"
#include "platform/promptservice.h"
#include "platform/safeapplication.h"
#include "snmp/vksnmprequest2leds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Answers every prompt with OK, so that no box waits for a user.
class SilentPrompt final : public PromptService {
public:
    PromptResult Show(PromptKind, const QString&, const QString& text, PromptButtons, QWidget*) override {
        std::fprintf(stderr, "prompt: %s\n", text.toLocal8Bit().constData());
        return PromptResult::Ok;
    }
};

// Waits, processing events, until the front panel's first LED read has been painted.
bool WaitForPaintedPanel(TMainForm& form, int limitMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMilliseconds) {
        TFrontPanelForm* panel = form.CurrentPanel;
        if (panel != nullptr && panel->LedRequest && panel->LedRequest->RowCount > 0 &&
            panel->LedRequest->Busy == 0) {
            return true;
        }
        QTest::qWait(1);
    }
    return false;
}

// CPU seconds the process uses while the event loop runs idle for that long.
double IdleCpu(int seconds) {
    const double before = ProcessCpuSeconds();
    QTest::qWait(seconds * 1000);
    return ProcessCpuSeconds() - before;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    SafeApplication application(argc, argv);
    SetPromptService(std::make_unique<SilentPrompt>());
    int model = 28;
    int runs = 5;
    int idleSeconds = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--model") {
            model = value;
        } else if (option == "--runs") {
            runs = std::max(1, value);
        } else if (option == "--idle-seconds") {
            idleSeconds = std::max(1, value);
        }
    }

    QTemporaryDir work;
    const std::string folder = work.path().toStdString() + "/";
    const BenchSwitch sim(work.path() + "/switch", model);
    if (!sim.Started()) {
        std::fprintf(stderr, "the simulated switch did not start\n");
        return 1;
    }
    const int port = sim.Port();
    std::ofstream(folder + "registry.ini")
        << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder << "\n";
    std::ofstream(folder + "127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << port
                                            << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"
                                               "AuthProtocol=0\nPrivProtocol=0\n";
    setenv("KMR6400_REGISTRY", (folder + "registry.ini").c_str(), 1);
    QDir::setCurrent(work.path());
    const std::vector<std::string> parameters = {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"};

    int status = 0;
    std::vector<double> startTimes;
    for (int run = 0; run < runs && status == 0; ++run) {
        QElapsedTimer clock;
        clock.start();
        TMainForm form(parameters);
        form.FormCreate();
        form.show();
        form.FormActivate();
        if (!WaitForPaintedPanel(form, 20000)) {
            std::fprintf(stderr, "run %d: no painted front panel\n", run + 1);
            status = 1;
        }
        startTimes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    if (status == 0) {
        std::sort(startTimes.begin(), startTimes.end());
        std::printf("model KMR-6400-%d, %d runs\n", model, runs);
        std::printf("start to painted front panel: median %.1f ms, fastest %.1f ms, slowest %.1f ms\n",
                    startTimes[startTimes.size() / 2], startTimes.front(), startTimes.back());

        TMainForm form(parameters);
        form.FormCreate();
        form.show();
        form.FormActivate();
        WaitForPaintedPanel(form, 20000);
        const double withPanel = IdleCpu(idleSeconds);
        form.ClosePanelForms();
        const double withoutPanel = IdleCpu(idleSeconds);
        std::printf("idle main window over %d s: CPU %.3f s with the live panel (%.2f %%), %.3f s without a "
                    "panel (%.2f %%)\n",
                    idleSeconds, withPanel, 100.0 * withPanel / idleSeconds, withoutPanel,
                    100.0 * withoutPanel / idleSeconds);
    }
    return status;
}
