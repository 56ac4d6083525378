// A simulated switch that a test process starts belongs to that process: however the process ends (killed
// outright as a time limit kills it, terminated, interrupted, an exit or an abort that stops nothing), the
// switch's processes end and its folder goes, and the next test process removes the rest of the ended
// one's scratch folder. A scratch folder in which a switch still runs is never removed under it.

#include "tests/common/simswitch.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/udprelay.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>

namespace fs = std::filesystem;

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

pid_t PidIn(const std::string& pidFile) {
    return static_cast<pid_t>(std::atol(FileText(pidFile).c_str()));
}

// Whether the process runs: it exists and is no zombie (a switch's process left to the system's reaper
// may stay one for a moment after it ended).
bool Runs(pid_t pid) {
    const std::string stat = FileText("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t nameEnd = stat.rfind(')');
    return pid > 0 && nameEnd != std::string::npos && nameEnd + 2 < stat.size() && stat[nameEnd + 2] != 'Z' &&
           stat[nameEnd + 2] != 'X';
}

// The ID of a process that has ended (and been reaped).
pid_t EndedProcessId() {
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(0);
    }
    waitpid(pid, nullptr, 0);
    return pid;
}

// A test process of its own (simswitch_owner_child), with its scratch folder under the root given; ended
// at the latest with the test.
class ChildTestProcess {
public:
    ChildTestProcess(const QString& scratchRoot, const QString& mode) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(
            QStringLiteral(KMR_OWNER_CHILD),
            {scratchRoot, mode, QString::number(mode == QLatin1String("none") ? 0 : FreeUdpPort())});
        started_ = process_.waitForStarted();
    }
    ~ChildTestProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    ChildTestProcess(const ChildTestProcess&) = delete;
    ChildTestProcess& operator=(const ChildTestProcess&) = delete;

    // Its process ID while it runs (0 once it has ended).
    pid_t Pid() const { return static_cast<pid_t>(process_.processId()); }
    // The folder of the switch it started, once the switch is ready; empty when it did not start one.
    std::string SwitchFolder() {
        WaitUntil([&] { return process_.canReadLine() || process_.state() == QProcess::NotRunning; }, 60000);
        return process_.readLine().trimmed().toStdString();
    }
    void Signal(int signal) const {
        if (Pid() > 0) {
            kill(Pid(), signal);
        }
    }
    // Ends its input, which lets a process in mode exit or abort go on to its end.
    void CloseInput() { process_.closeWriteChannel(); }
    // Whether it started and has ended, waiting up to a minute for the end. QProcess may have taken the
    // end in already (the events processed in the wait for the switch's folder), and then its
    // waitForFinished answers false: the state tells that end.
    bool Ended() {
        return started_ && (process_.state() == QProcess::NotRunning || process_.waitForFinished(60000));
    }

private:
    QProcess process_;
    bool started_ = false;
};

TEST(OwnedSwitch, EndsWithTheTestProcessThatStartedItHoweverThatEndsAndLeavesNoFolder) {
    const QTemporaryDir root;
    const struct {
        const char* how;
        const char* mode;
        int signal;
    } ends[] = {
        {"killed outright, as a test run's time limit kills it", "wait", SIGKILL},
        {"terminated", "wait", SIGTERM},
        {"interrupted", "wait", SIGINT},
        {"exits without stopping its switch", "exit", 0},
        {"aborts", "abort", 0},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.how);
        ChildTestProcess child(root.path(), QString::fromLatin1(end.mode));
        const pid_t owner = child.Pid();
        const std::string folder = child.SwitchFolder();
        ASSERT_FALSE(folder.empty()) << "the test process did not start its switch";
        const pid_t backend = PidIn(folder + "/simswitch.pid");
        const pid_t snmpd = PidIn(folder + "/snmpd.pid");
        ASSERT_TRUE(Runs(backend) && Runs(snmpd));
        // It belongs to the test process, not to the start that has ended meanwhile.
        EXPECT_NE(FileText("/proc/" + std::to_string(backend) + "/cmdline")
                      .find(std::string("--owner\0", 8) + std::to_string(owner) + '\0'),
                  std::string::npos);

        if (end.signal != 0) {
            child.Signal(end.signal);
        } else {
            child.CloseInput();
        }
        ASSERT_TRUE(child.Ended());
        EXPECT_TRUE(WaitUntil([&] { return !Runs(backend) && !Runs(snmpd) && !fs::exists(folder); }, 8000))
            << "8 s after the test process ended: its switch's backend " << (Runs(backend) ? "runs" : "ended")
            << ", snmpd " << (Runs(snmpd) ? "runs" : "ended") << ", its folder "
            << (fs::exists(folder) ? "is there" : "is gone");

        ChildTestProcess next(root.path(), QStringLiteral("none"));
        ASSERT_TRUE(next.Ended());
        EXPECT_FALSE(fs::exists(root.path().toStdString() + "/" + std::to_string(owner)))
            << "the next test process removes the rest of the ended one's scratch folder";
    }
}

TEST(OwnedSwitch, AScratchFolderInWhichASwitchRunsIsLeftUntilTheSwitchHasEnded) {
    const QTemporaryDir root;
    const std::string withSwitch = root.path().toStdString() + "/" + std::to_string(EndedProcessId());
    const std::string without = root.path().toStdString() + "/" + std::to_string(EndedProcessId());
    fs::create_directories(without + "/left");
    // A switch in the folder of a test process that has ended: one that this test process owns (as a
    // fixture's switch restarted by an ended test, or the switch of a killed test that is still ending).
    const SimSwitch sim = SimSwitch::At(FreeUdpPort(), withSwitch + "/switch");
    ASSERT_EQ(sim.Control({"--model", "28", "--port", std::to_string(sim.Port()), "--daemon"}), 0);
    const pid_t backend = PidIn(sim.Dir() + "/simswitch.pid");

    ChildTestProcess next(root.path(), QStringLiteral("none"));
    ASSERT_TRUE(next.Ended());
    EXPECT_FALSE(fs::exists(without)) << "an ended process's folder without a switch is removed";
    EXPECT_TRUE(fs::exists(sim.Dir() + "/simswitch.pid")) << "the folder stays under the running switch";
    ASSERT_TRUE(Runs(backend));
    EXPECT_EQ(sim.Control({"--stop"}), 0);
    EXPECT_FALSE(Runs(backend)) << "the switch is found and stopped in its folder";

    ChildTestProcess later(root.path(), QStringLiteral("none"));
    ASSERT_TRUE(later.Ended());
    EXPECT_FALSE(fs::exists(withSwitch)) << "once the switch has ended, its folder goes as well";
}

} // namespace
