#include "tests/common/simswitch.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace {

std::string Env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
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

SimSwitch SimSwitch::Of(const std::string& suffix) {
    SimSwitch s;
    const std::string port = Env("KMR_SIM_PORT" + suffix);
    if (!port.empty()) {
        s.port_ = static_cast<uint16_t>(std::stoi(port));
        s.dir_ = Env("KMR_SIM_DIR" + suffix);
    }
    return s;
}

std::vector<SimSet> SimSwitch::SetLog() const {
    std::vector<SimSet> sets;
    std::ifstream in(dir_ + "/setlog.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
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
        sets.push_back(std::move(set));
    }
    return sets;
}

std::size_t SimSwitch::SetCount() const {
    return SetLog().size();
}

std::vector<SimSet> SimSwitch::SetsSince(std::size_t mark) const {
    std::vector<SimSet> all = SetLog();
    if (mark >= all.size()) {
        return {};
    }
    return std::vector<SimSet>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
}

int SimSwitch::Control(const std::vector<std::string>& args) const {
    // The delay each switch answers with, as this process set it last: setting it again to the same
    // value (every test's set-up and clean-up) spares starting the control program.
    static std::map<std::string, std::string> delays;
    const bool delay = args.size() == 2 && args[0] == "--delay";
    if (delay) {
        const auto known = delays.find(dir_);
        if (known != delays.end() && known->second == args[1]) {
            return 0;
        }
        delays.erase(dir_);
    }
    QStringList arguments{"--dir", QString::fromStdString(dir_)};
    for (const auto& a : args) {
        arguments << QString::fromStdString(a);
    }
    QProcess process;
    process.start(QString::fromStdString(TestSourceDir() + "/tools/simswitch"), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        return -1;
    }
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (delay && status == 0) {
        delays[dir_] = args[1];
    }
    return status;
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
