#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Access to a simulated switch that a CTest fixture started for this test executable (see
// kmr_add_test ... SIMSWITCH in tests/CMakeLists.txt), and to the log of the SETs it received.
//
// The SET log is <dir>/setlog.jsonl: one JSON object per SET request, in arrival order:
//   {"seq": 1, "varbinds": [{"oid": "1.3.6.1...", "type": "integer", "value": "4"}, ...],
//    "status": "noError", "index": 0}
// type is one of integer, octets, oid, ipaddress, counter32, gauge32, timeticks, counter64, null;
// value is decimal for numbers, dotted for OIDs and IPv4 addresses, upper-case hexadecimal without
// separators for octet strings.
struct SimVarbind {
    std::string oid;
    std::string type;
    std::string value;
};

struct SimSet {
    int seq = 0;
    std::vector<SimVarbind> varbinds;
    std::string status;
    int index = 0;
};

class SimSwitch {
public:
    // The switch of a model (28 or 52) or, with 0, the executable's first one. Not Available() when the
    // test runs without its fixture.
    static SimSwitch Get(int model = 0);
    // The further switch a test executable starts with its own arguments (SIMSWITCH_OTHER).
    static SimSwitch Other();
    // A switch of the test's own on a port and in a folder of its choice, which the test starts with
    // Control({"--model", "28", "--port", "<port>", "--daemon"}) and stops with Control({"--stop"}). A
    // switch started so belongs to the test process: should the test process end without stopping it
    // (a crash, a time limit's SIGKILL), the switch ends too and removes its folder.
    static SimSwitch At(uint16_t port, std::string dir);

    bool Available() const { return port_ != 0; }
    uint16_t Port() const { return port_; }
    const std::string& Dir() const { return dir_; }

    std::vector<SimSet> SetLog() const;
    // The number of SETs logged so far, and the SETs logged after such a mark.
    std::size_t SetCount() const;
    std::vector<SimSet> SetsSince(std::size_t mark) const;

    // Runs tools/simswitch --dir <dir> with further arguments (runtime control of the running switch,
    // see tools/simswitch --help; a start with --daemon is given --owner parent, see At()); returns its
    // exit status. The control options alone (--set, --unset,
    // --delay, --delay-once, --answer-now, --refuse-sets) are sent to the switch's control socket directly,
    // with the same outcome.
    int Control(const std::vector<std::string>& args) const;

    // Stops the switch and starts it again in its folder, on its port, with the arguments it ran with,
    // as the switch restarts when it reboots: it keeps its engine ID, counts one more boot, and starts
    // anew from its seeds with an empty SET log. Whether it runs and answers again.
    bool Restart() const;

private:
    // The switch whose port and folder the environment gives under that suffix.
    static SimSwitch Of(const std::string& suffix);

    uint16_t port_ = 0;
    std::string dir_;
};

// The varbinds of logged SETs as "oid=value", one list per SET; and all of them in one list.
std::vector<std::vector<std::string>> SetsOf(const std::vector<SimSet>& sets);
std::vector<std::string> Written(const std::vector<SimSet>& sets);

// The project's source directory (tools, fixtures), from the environment CTest sets.
std::string TestSourceDir();
