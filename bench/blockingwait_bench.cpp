// How long the program leaves the window system unanswered while a blocking read waits: a generic list
// dialog over a blocking request is opened against a switch that does not answer (a loopback port where
// nothing replies; one-second time-out, one retry: the read waits two seconds), as 802.1Q VLAN Static
// Table is on such a switch. Meanwhile a second thread stands in for the window system: every 10 ms it
// hands the program's thread an event (a queued call, woken as the window system's events wake it) and
// notes when it was handed on; the program notes when it handled it. Prints, over the wait, the longest
// and the median delay, how many of the events were handled before the read ended, and the CPU the wait
// used. Not a test: the figures depend on the machine.
//
//   blocking_wait_bench [--runs N]

#include "bench/benchswitch.h"
#include "framework/guiconfigform.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

constexpr int kProbeEveryMs = 10;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A loopback UDP port that takes datagrams and never answers.
class SilentAgent {
public:
    SilentAgent() {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            Fail("the silent agent's socket could not be opened");
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentAgent() { close(socket_); }
    SilentAgent(const SilentAgent&) = delete;
    SilentAgent& operator=(const SilentAgent&) = delete;
    uint16_t Port() const { return port_; }

private:
    int socket_ = -1;
    uint16_t port_ = 0;
};

// The window system's stand-in: hands the program an event every kProbeEveryMs while it lives.
class WindowSystemProbe {
public:
    WindowSystemProbe() {
        user_ = std::thread([this] {
            while (running_) {
                const double handedOn = NowMs();
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [this, handedOn] {
                        const std::lock_guard<std::mutex> lock(mutex_);
                        delays_.push_back(NowMs() - handedOn);
                    },
                    Qt::QueuedConnection);
                std::this_thread::sleep_for(std::chrono::milliseconds(kProbeEveryMs));
            }
        });
    }
    ~WindowSystemProbe() { Stop(); }
    WindowSystemProbe(const WindowSystemProbe&) = delete;
    WindowSystemProbe& operator=(const WindowSystemProbe&) = delete;

    void Stop() {
        running_ = false;
        if (user_.joinable()) {
            user_.join();
        }
    }
    std::vector<double> Delays() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return delays_;
    }

private:
    std::atomic<bool> running_{true};
    std::mutex mutex_;
    std::vector<double> delays_;
    std::thread user_;
};

struct Figures {
    double longestMs = 0;
    double medianMs = 0;
    double handedOn = 0;
    double handledDuring = 0;
    double waitMs = 0;
    double cpuPercent = 0;
};

// The list's request, noting when its read starts and ends and the CPU used by then.
class TimedRequest : public VkSNMPRequest2Edits {
public:
    using VkSNMPRequest2Edits::VkSNMPRequest2Edits;
    double startedAt = 0;
    double endedAt = 0;
    double cpuAtStart = 0;
    double cpuAtEnd = 0;
    bool ended = false;

    void BeforeGet() override {
        VkSNMPRequest2Edits::BeforeGet();
        startedAt = NowMs();
        cpuAtStart = ProcessCpuSeconds();
    }
    void AfterGet() override {
        VkSNMPRequest2Edits::AfterGet();
        endedAt = NowMs();
        cpuAtEnd = ProcessCpuSeconds();
        ended = true;
    }
};

Figures OpenOnSilentSwitch() {
    auto form = std::make_unique<TConfigForm>();
    auto request = std::make_unique<TimedRequest>(form.get());
    request->VarList = VkSNMPVarList(kBenchTable, MVT_UMV, 1);
    request->Asynchronous = 0;
    form->SetListView(request.get(), -1, nullptr, -1, nullptr);
    WindowSystemProbe probe;
    form->show();
    // The first read runs from the dialog's queue.
    while (!request->ended) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    probe.Stop();
    const std::vector<double> during = probe.Delays();
    QCoreApplication::processEvents();
    const std::vector<double> delays = probe.Delays();
    if (delays.empty()) {
        Fail("no event of the window system's stand-in was handled");
    }
    Figures figures;
    figures.longestMs = *std::max_element(delays.begin(), delays.end());
    figures.medianMs = MedianOf(delays);
    figures.handedOn = static_cast<double>(delays.size());
    figures.handledDuring = static_cast<double>(during.size());
    figures.waitMs = request->endedAt - request->startedAt;
    figures.cpuPercent =
        figures.waitMs > 0 ? 100.0 * (request->cpuAtEnd - request->cpuAtStart) * 1000.0 / figures.waitMs : 0;
    form->close();
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int runs = RunsOption(argc, argv, 3);
    QTemporaryDir work;
    const SilentAgent agent;
    OpenBenchSession(work.path(), agent.Port());
    SnmpDefaults.Timeout = 100;
    SnmpDefaults.Retries = 1;
    std::vector<double> longest, median, waits, cpu, during, handed;
    for (int r = 0; r < runs; ++r) {
        const Figures figures = OpenOnSilentSwitch();
        longest.push_back(figures.longestMs);
        median.push_back(figures.medianMs);
        waits.push_back(figures.waitMs);
        cpu.push_back(figures.cpuPercent);
        during.push_back(figures.handledDuring);
        handed.push_back(figures.handedOn);
    }
    std::printf("A blocking first read against a switch that does not answer (1 s time-out, 1 retry); an "
                "event handed on every %d ms (median of %d runs)\n",
                kProbeEveryMs, runs);
    std::printf("  the read waited                   %8.0f ms\n", MedianOf(waits));
    std::printf("  longest delay of an event         %8.1f ms  (target <= 100)\n", MedianOf(longest));
    std::printf("  median delay of an event          %8.1f ms\n", MedianOf(median));
    std::printf("  events handled while it waited    %8.0f of %.0f\n", MedianOf(during), MedianOf(handed));
    std::printf("  CPU while it waited               %8.1f %%\n", MedianOf(cpu));
    return 0;
}
