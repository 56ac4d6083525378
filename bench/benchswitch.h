#pragma once

#include "snmp/mibvardef.h"

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringList>

// A simulated switch for one benchmark run: started on a free loopback port in the benchmark's working
// folder, stopped when the object goes. The switch belongs to the benchmark's process: should that end
// without stopping it (a signal, SIGKILL, an exit that runs no destructor), the switch ends too and
// removes the folder with everything in it, the benchmark's own files too.
class BenchSwitch {
public:
    BenchSwitch(const QString& folder, int model, const QStringList& extraArguments = {});
    ~BenchSwitch();
    BenchSwitch(const BenchSwitch&) = delete;
    BenchSwitch& operator=(const BenchSwitch&) = delete;

    bool Started() const { return started_; }
    uint16_t Port() const { return port_; }
    // Runs the simulated switch's runtime control (--set, --unset, --delay) on this instance; true when
    // it succeeded.
    bool Control(const QStringList& arguments) const;

private:
    QString folder_;
    uint16_t port_ = 0;
    bool started_ = false;
};

// The generated table the simulated switch serves for the list benchmarks: an index and five columns
// (name, counter, address, MAC, row status), read as a generic list of rows.
extern const MibVarDef kBenchTable[];

// Prints what went wrong to standard error and ends the benchmark with exit status 1.
[[noreturn]] void Fail(const char* what);

// A UDP port of 127.0.0.1 that nothing uses at this moment.
uint16_t FreeUdpPort();

// User plus system CPU seconds this process has used.
double ProcessCpuSeconds();

// Bytes of the heap in use by this process's main allocation arena (small blocks and mapped ones).
double HeapBytesInUse();

// Opens the program's SNMP session with its boot-counter file in `workFolder` and aims the session
// defaults at the switch on that port: v2c, community "public", a three-second time-out.
void OpenBenchSession(const QString& workFolder, uint16_t port);

// The middle value of a run's figures (the upper middle of an even count); the values must not be
// empty.
double MedianOf(std::vector<double> values);

// The number after "--runs" on the command line (at least 1), or `fallback` without the option.
int RunsOption(int argc, char** argv, int fallback = 3);

// The path of the simulated switch's command in the source tree.
QString SimSwitchCommand();
