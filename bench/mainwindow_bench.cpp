// Benchmark of the main window: the time from start to a painted front panel, and the CPU time an idle
// main window uses with its live front panel (a poll every five seconds), once with no LED blinking and
// once with blinking LEDs (they alternate on a 60 ms timer after every read), compared with the same
// window without a panel. The idle time runs in a plain event loop, as a user's idle window does.
//
// Usage: mainwindow_bench [--model 28|52] [--runs N] [--idle-seconds S]
// Starts a simulated switch of the model on a loopback port for the run and stops it afterwards.

#include "bench/benchmainwindow.h"
#include "bench/benchswitch.h"
#include "main/mainunit.h"
#include "platform/safeapplication.h"
#include "snmp/vksnmprequest2leds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// CPU seconds the process uses while its event loop runs idle for that long.
double IdleCpu(int seconds) {
    const double before = ProcessCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return ProcessCpuSeconds() - before;
}

// The LED status text with every blink bit (0x80 of each octet) set to 0 or left as it is.
std::string WithoutBlinkBits(const std::string& hex) {
    std::string out = hex;
    for (std::size_t k = 0; k + 1 < out.size(); k += 2) {
        const int octet = std::stoi(out.substr(k, 2), nullptr, 16) & 0x7F;
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", octet);
        out.replace(k, 2, digits);
    }
    return out;
}

// Stores the LED status on the switch, reads it at once and waits for the painted result; returns the
// number of blinking LEDs.
int ShowLedStatus(const BenchSwitch& sim, TMainForm& form, const std::string& oid, const std::string& hex) {
    sim.Control({"--set", QString::fromStdString(oid), "octets", QString::fromStdString(hex)});
    VkSNMPRequest2Leds& leds = *form.CurrentPanel->LedRequest;
    (void)QTest::qWaitFor([&] { return leds.Busy == 0; }, 10000);
    leds.PollNow();
    (void)QTest::qWaitFor([&] { return leds.Busy == 0; }, 10000);
    int blinking = 0;
    for (const VkLedBoard::Led& led : leds.Board().Leds()) {
        blinking += led.Blink ? 1 : 0;
    }
    // The blink steps after the read are over.
    QTest::qWait(1000);
    return blinking;
}

void PrintIdle(const char* what, int seconds, double cpu) {
    std::printf("idle main window over %d s, %s: CPU %.3f s (%.2f %% of a core)\n", seconds, what, cpu,
                100.0 * cpu / seconds);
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
    const BenchSwitch sim(work.path(), model);
    if (!sim.Started()) {
        std::fprintf(stderr, "the simulated switch did not start\n");
        return 1;
    }
    const std::vector<std::string> parameters = PrepareMainWindowStart(work.path(), sim.Port());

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
        VkSNMPRequest2Leds& leds = *form.CurrentPanel->LedRequest;
        const std::string ledOid = leds.VarList.BaseOid(0) + ".0";
        const std::string seeded = leds.VarList.Item(0).value;

        const int steady = ShowLedStatus(sim, form, ledOid, WithoutBlinkBits(seeded));
        const double withSteadyPanel = IdleCpu(idleSeconds);
        const int blinking = ShowLedStatus(sim, form, ledOid, seeded);
        const double withBlinkingPanel = IdleCpu(idleSeconds);
        form.ClosePanelForms();
        const double withoutPanel = IdleCpu(idleSeconds);
        char what[96];
        std::snprintf(what, sizeof what, "live panel, %d LEDs blinking", steady);
        PrintIdle(what, idleSeconds, withSteadyPanel);
        std::snprintf(what, sizeof what, "live panel, %d LEDs blinking", blinking);
        PrintIdle(what, idleSeconds, withBlinkingPanel);
        PrintIdle("no panel", idleSeconds, withoutPanel);
    }
    return status;
}
