#include "tests/common/scratchfolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <signal.h>
#include <string>
#include <unistd.h>

#include <QProcessEnvironment>

namespace fs = std::filesystem;

namespace {

std::string g_scratch;
pid_t g_owner = 0;
// TMPDIR as the process found it; none when it was not set.
std::optional<std::string> g_outerTempDir;

bool ProcessRuns(pid_t pid) {
    return kill(pid, 0) == 0 || errno == EPERM;
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the process that a simulated switch's pid file names runs the switch: it runs (is no zombie)
// and its command line names the switch's program, so that a process ID used again is not taken for it.
bool SwitchRuns(const fs::path& pidFile) {
    const std::string pid = FileText(pidFile);
    const std::string proc = "/proc/" + std::to_string(std::atol(pid.c_str()));
    const std::string stat = FileText(proc + "/stat");
    const std::size_t nameEnd = stat.rfind(')');
    const char state = nameEnd != std::string::npos && nameEnd + 2 < stat.size() ? stat[nameEnd + 2] : 'X';
    return std::atol(pid.c_str()) > 0 && state != 'Z' && state != 'X' &&
           FileText(proc + "/cmdline").find("simswitch") != std::string::npos;
}

// Whether a simulated switch still runs in a folder under `folder` (its simswitch.pid names it). The
// folder is not the ended test process's alone then: the switch, which belongs to that process, is
// ending and removes its own folder; a later test process removes the rest.
bool HoldsRunningSwitch(const fs::path& folder) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->path().filename() == "simswitch.pid" && SwitchRuns(it->path())) {
            return true;
        }
    }
    return false;
}

// A folder of the root belongs to the process its name gives; once no process has that ID, the
// process that made it has ended without removing it.
void RemoveFoldersOfEndedProcesses(const fs::path& root) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long pid = std::strtol(name.c_str(), &end, 10);
        if (end != name.c_str() && *end == '\0' && pid > 0 && !ProcessRuns(static_cast<pid_t>(pid)) &&
            !HoldsRunningSwitch(entry.path())) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

void RemoveScratchFolder() {
    // A forked child that exits is not the owner: the folder stays for the process that made it. A
    // switch the process left running ends with it and removes its own folder; the rest waits for the
    // next test process.
    if (getpid() == g_owner && !HoldsRunningSwitch(g_scratch)) {
        std::error_code ignored;
        fs::remove_all(g_scratch, ignored);
    }
}

} // namespace

std::string UseScratchFolder(const std::string& root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec) {
        return {};
    }
    RemoveFoldersOfEndedProcesses(root);
    const fs::path folder = fs::path(root) / std::to_string(getpid());
    fs::remove_all(folder, ec); // an ended process's with the same ID
    if (!fs::create_directory(folder, ec)) {
        return {};
    }
    fs::permissions(folder, fs::perms::owner_all, ec);
    if (const char* outer = std::getenv("TMPDIR"); outer != nullptr) {
        g_outerTempDir = outer;
    }
    g_scratch = folder.string();
    g_owner = getpid();
    setenv("TMPDIR", g_scratch.c_str(), 1);
    // net-snmp's command-line tools that a test starts make their persistent folder at every start.
    setenv("SNMP_PERSISTENT_DIR", g_scratch.c_str(), 1);
    std::atexit(RemoveScratchFolder);
    return g_scratch;
}

void UseOuterTempFolder(QProcessEnvironment& environment) {
    if (g_scratch.empty()) {
        return;
    }
    if (g_outerTempDir) {
        environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(*g_outerTempDir));
    } else {
        environment.remove(QStringLiteral("TMPDIR"));
    }
}
