#include "bench/benchswitch.h"

#include "snmp/snmpsession.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <netinet/in.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QProcess>

QString SimSwitchCommand() {
    return QStringLiteral(KMR_SOURCE_DIR "/tools/simswitch");
}

uint16_t FreeUdpPort() {
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    uint16_t port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double HeapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

BenchSwitch::BenchSwitch(const QString& folder, int model, const QStringList& extraArguments)
    : folder_(folder), port_(FreeUdpPort()) {
    // The switch belongs to this process, the start's parent.
    const QStringList owned{"--daemon", "--owner", "parent"};
    const QStringList arguments =
        QStringList{"--model", QString::number(model), "--port", QString::number(port_), "--dir", folder_} +
        owned + extraArguments;
    started_ = port_ != 0 && QProcess::execute(SimSwitchCommand(), arguments) == 0;
}

bool BenchSwitch::Control(const QStringList& arguments) const {
    return started_ && QProcess::execute(SimSwitchCommand(), QStringList{"--dir", folder_} + arguments) == 0;
}

BenchSwitch::~BenchSwitch() {
    if (started_) {
        QProcess::execute(SimSwitchCommand(), {"--stop", "--dir", folder_});
    }
}

void OpenBenchSession(const QString& workFolder, uint16_t port) {
    InitSnmpSession(workFolder.toStdString());
    SnmpDefaults.Device.Address = "127.0.0.1";
    SnmpDefaults.Device.Port = port;
    SnmpDefaults.Security.Version = 1;
    SnmpDefaults.Security.ReadCommunity = "public";
    SnmpDefaults.Timeout = 300;
}

const MibVarDef kBenchTable[] = {
    {" ", "Index", VkSyntax::integer, VkAccess::notaccess},
    {"1.3.6.1.3.9999.1.1.2", "Name", VkSyntax::displaystr, VkAccess::readwrite},
    {"1.3.6.1.3.9999.1.1.3", "Count", VkSyntax::counter, VkAccess::readonly},
    {"1.3.6.1.3.9999.1.1.4", "Address", VkSyntax::ipaddress, VkAccess::readwrite},
    {"1.3.6.1.3.9999.1.1.5", "MAC", VkSyntax::macaddress, VkAccess::readwrite},
    {"1.3.6.1.3.9999.1.1.6", "Row Status", VkSyntax::integer, VkAccess::readwrite},
    {},
};

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

double MedianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunsOption(int argc, char** argv, int fallback) {
    int runs = fallback;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return runs;
}
