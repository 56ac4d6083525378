#include "tests/common/simswitch.h"

#include "tests/common/scratchfolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace {

std::string Env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

// The control socket's requests of the control program's options (--set OID TYPE VALUE and --unset OID,
// repeatable, sets first as the program sends them; or --delay MS alone); none for anything else.
std::optional<std::vector<QJsonObject>> ControlRequests(const std::vector<std::string>& args) {
    std::vector<QJsonObject> sets;
    std::vector<QJsonObject> unsets;
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    for (std::size_t i = 0; i < args.size();) {
        const std::size_t left = args.size() - i - 1;
        if (args[i] == "--set" && left >= 3) {
            sets.push_back({{"command", "set"},
                            {"oid", text(args[i + 1])},
                            {"type", text(args[i + 2])},
                            {"value", text(args[i + 3])}});
            i += 4;
        } else if (args[i] == "--unset" && left >= 1) {
            unsets.push_back({{"command", "unset"}, {"oid", text(args[i + 1])}});
            i += 2;
        } else if ((args[i] == "--delay" || args[i] == "--delay-once") && args.size() == 2) {
            bool number = false;
            const int ms = text(args[1]).toInt(&number);
            if (!number) {
                return std::nullopt;
            }
            return std::vector<QJsonObject>{
                {{"command", "delay"}, {"ms", ms}, {"once", args[i] == "--delay-once"}}};
        } else if (args[i] == "--answer-now" && args.size() == 1) {
            return std::vector<QJsonObject>{{{"command", "answer-now"}}};
        } else if (args[i] == "--refuse-sets" && i == 0 && (args.size() == 3 || args.size() == 4)) {
            bool number = false;
            const int count = text(args[1]).toInt(&number);
            if (!number) {
                return std::nullopt;
            }
            return std::vector<QJsonObject>{{{"command", "refuse-sets"},
                                             {"sets", count},
                                             {"error", text(args[2])},
                                             {"oid", args.size() == 4 ? text(args[3]) : QString()}}};
        } else {
            return std::nullopt;
        }
    }
    sets.insert(sets.end(), unsets.begin(), unsets.end());
    return sets;
}

// One request on the control socket: a JSON object on one line, answered by one. 0 when the switch
// carried it out; 1, with the reason on the error output as the control program gives it, otherwise.
int SendControl(const std::string& socketPath, const QJsonObject& request) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return 1;
    }
    // A bound against a switch that hangs, with room for a busy machine.
    const timeval limit{.tv_sec = 60, .tv_usec = 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof(address.sun_path) - 1);
    std::string answer;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        const QByteArray line = QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
        if (send(fd, line.constData(), static_cast<std::size_t>(line.size()), MSG_NOSIGNAL) == line.size()) {
            char chunk[4096];
            ssize_t n = 0;
            while (answer.find('\n') == std::string::npos && (n = recv(fd, chunk, sizeof(chunk), 0)) > 0) {
                answer.append(chunk, static_cast<std::size_t>(n));
            }
        }
    }
    close(fd);
    const QJsonObject reply = QJsonDocument::fromJson(QByteArray::fromStdString(answer)).object();
    if (reply.value("ok").toBool()) {
        return 0;
    }
    std::cerr << "simswitch: "
              << (answer.empty() ? "no answer at " + socketPath
                                 : reply.value("error").toString().toStdString())
              << std::endl;
    return 1;
}

// Runs the switch's program (to its end; a daemon's start ends once the switch is ready) with the
// temporary folder the test process started with: a fixture's switch that a test restarts outlives the
// test process and its scratch folder, and so must the sockets it may put in the temporary folder. Its
// exit status; -1 when it crashed or did not end within a minute.
int RunSimswitch(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    UseOuterTempFolder(environment);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(90000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    const int status = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (status != 0) {
        // What the control program said of its failure (a start that was not ready, and why) goes into
        // the test's log beside the assertion that fails on it.
        std::cerr << "simswitch " << arguments.join(QLatin1Char(' ')).toStdString() << " ended with "
                  << status << (finished ? "" : " (killed after 90 s)") << ": "
                  << process.readAllStandardError().trimmed().toStdString() << '\n';
    }
    return status;
}

} // namespace

std::string TestSourceDir() {
    std::string dir = Env("KMR6400_TEST_SOURCE_DIR");
    return dir.empty() ? "." : dir;
}

SimSwitch SimSwitch::Get(int model) {
    return Of(model == 0 ? "" : "_" + std::to_string(model));
}

SimSwitch SimSwitch::Other() {
    return Of("_OTHER");
}

SimSwitch SimSwitch::At(uint16_t port, std::string dir) {
    SimSwitch s;
    s.port_ = port;
    s.dir_ = std::move(dir);
    return s;
}

SimSwitch SimSwitch::Of(const std::string& suffix) {
    SimSwitch s;
    const std::string port = Env("KMR_SIM_PORT" + suffix);
    if (!port.empty()) {
        s.port_ = static_cast<uint16_t>(std::stoi(port));
        s.dir_ = Env("KMR_SIM_DIR" + suffix);
    }
    return s;
}

namespace {

SimSet ParseSetLine(const std::string& line) {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    SimSet set;
    set.seq = o.value("seq").toInt();
    set.status = o.value("status").toString().toStdString();
    set.index = o.value("index").toInt();
    const QJsonArray vbs = o.value("varbinds").toArray();
    for (const auto& v : vbs) {
        QJsonObject vb = v.toObject();
        set.varbinds.push_back({vb.value("oid").toString().toStdString(),
                                vb.value("type").toString().toStdString(),
                                vb.value("value").toString().toStdString()});
    }
    return set;
}

} // namespace

std::vector<SimSet> SimSwitch::SetLog() const {
    return SetsSince(0);
}

// The log is read line by line and only the lines after the mark are parsed: a long log (an audit's
// thousands of SETs) costs its reading, not a parse of every SET at every look.
std::size_t SimSwitch::SetCount() const {
    std::ifstream in(dir_ + "/setlog.jsonl");
    std::size_t count = 0;
    std::string line;
    while (std::getline(in, line)) {
        count += line.empty() ? 0 : 1;
    }
    return count;
}

std::vector<SimSet> SimSwitch::SetsSince(std::size_t mark) const {
    std::vector<SimSet> sets;
    std::ifstream in(dir_ + "/setlog.jsonl");
    std::size_t seen = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && seen++ >= mark) {
            sets.push_back(ParseSetLine(line));
        }
    }
    return sets;
}

int SimSwitch::Control(const std::vector<std::string>& args) const {
    // The control options go straight to the switch's control socket when it lies in the switch's
    // folder: starting the control program for each would cost a Python start-up per call.
    const std::string socketPath = dir_ + "/control.sock";
    const std::optional<std::vector<QJsonObject>> requests = ControlRequests(args);
    if (requests && socketPath.size() < sizeof(sockaddr_un{}.sun_path) &&
        std::filesystem::exists(socketPath)) {
        for (const QJsonObject& request : *requests) {
            const int status = SendControl(socketPath, request);
            if (status != 0) {
                return status;
            }
        }
        return 0;
    }
    QStringList arguments{"--dir", QString::fromStdString(dir_)};
    for (const auto& a : args) {
        arguments << QString::fromStdString(a);
    }
    // A switch the test starts belongs to the test process (the program's parent): it ends, and takes
    // its folder with it, when the test process ends, however that ends.
    if (arguments.contains(QStringLiteral("--daemon")) && !arguments.contains(QStringLiteral("--owner"))) {
        arguments << QStringLiteral("--owner") << QStringLiteral("parent");
    }
    return RunSimswitch(QString::fromStdString(TestSourceDir() + "/tools/simswitch"), arguments);
}

bool SimSwitch::Restart() const {
    // The running switch's own command line: the interpreter, the script and its arguments, less the
    // descriptors it was handed at its start (the one on which it reported that it was ready, and the
    // one that watches its owner, whose process ID stays on the command line).
    QFile pidFile(QString::fromStdString(dir_ + "/simswitch.pid"));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        return false;
    }
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pidFile.readAll().trimmed().toLongLong()));
    if (!cmdline.open(QIODevice::ReadOnly)) {
        return false;
    }
    QStringList command = QString::fromLocal8Bit(cmdline.readAll()).split(QChar(0), Qt::SkipEmptyParts);
    for (const QString& handedOn : {QStringLiteral("--ready-fd"), QStringLiteral("--owner-fd")}) {
        const qsizetype at = command.indexOf(handedOn);
        if (at >= 0) {
            command.remove(at, std::min<qsizetype>(2, command.size() - at));
        }
    }
    if (command.size() < 2 || Control({"--stop"}) != 0) {
        return false;
    }
    const QString program = command.takeFirst();
    if (!command.contains(QStringLiteral("--daemon"))) {
        command << QStringLiteral("--daemon");
    }
    return RunSimswitch(program, command) == 0;
}

std::vector<std::vector<std::string>> SetsOf(const std::vector<SimSet>& sets) {
    std::vector<std::vector<std::string>> out;
    for (const SimSet& set : sets) {
        std::vector<std::string> varbinds;
        for (const SimVarbind& vb : set.varbinds) {
            varbinds.push_back(vb.oid + "=" + vb.value);
        }
        out.push_back(std::move(varbinds));
    }
    return out;
}

std::vector<std::string> Written(const std::vector<SimSet>& sets) {
    std::vector<std::string> out;
    for (std::vector<std::string>& set : SetsOf(sets)) {
        out.insert(out.end(), set.begin(), set.end());
    }
    return out;
}
