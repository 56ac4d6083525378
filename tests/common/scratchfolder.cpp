#include "tests/common/scratchfolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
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

// A folder of the root belongs to the process its name gives; once no process has that ID, the
// process that made it has ended without removing it.
void RemoveFoldersOfEndedProcesses(const fs::path& root) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
        const std::string name = entry.path().filename().string();
        char* end = nullptr;
        const long pid = std::strtol(name.c_str(), &end, 10);
        if (end != name.c_str() && *end == '\0' && pid > 0 && !ProcessRuns(static_cast<pid_t>(pid))) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
        }
    }
}

void RemoveScratchFolder() {
    // A forked child that exits is not the owner: the folder stays for the process that made it.
    if (getpid() == g_owner) {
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
