// A test process for the tests of a switch's owner (owner_test.cpp): it makes its scratch folder under the
// root given, as every test main does, starts a simulated switch of its own there with the tests' helper,
// prints the switch's folder on a line and then ends as its mode says, the switch still running:
//
//   simswitch_owner_child <scratch root> wait <port>         runs until a signal ends it
//   simswitch_owner_child <scratch root> exit|abort <port>   exit(0) | abort() once its input has ended
//   simswitch_owner_child <scratch root> none                no switch: a next test process's start
//
// exit and abort wait for the end of the input so that the test can look at the running switch first: a
// switch whose owner has ended stops and removes its folder at once.

#include "tests/common/scratchfolder.h"
#include "tests/common/simswitch.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // The signals the test sends end it as they end a test process by default, also where the suite was
    // started in the background by a shell, which leaves its children ignoring SIGINT and SIGQUIT.
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, SIG_DFL);
    }
    if (argc < 3 || UseScratchFolder(argv[1]).empty()) {
        std::cerr << "usage: simswitch_owner_child <scratch root> wait|exit|abort <port> | none" << std::endl;
        return 2;
    }
    const std::string mode = argv[2];
    if (mode == "none" || argc != 4) {
        return mode == "none" ? 0 : 2;
    }
    QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const SimSwitch sim =
        SimSwitch::At(static_cast<uint16_t>(std::atoi(argv[3])), folder.path().toStdString() + "/switch");
    if (sim.Control({"--model", "28", "--port", std::to_string(sim.Port()), "--daemon"}) != 0) {
        return 1;
    }
    std::cout << sim.Dir() << std::endl;
    if (mode != "wait") {
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    }
    if (mode == "exit") {
        std::exit(0); // no destructor runs: nothing stops the switch
    }
    if (mode == "abort") {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        std::abort();
    }
    for (;;) {
        pause();
    }
}
