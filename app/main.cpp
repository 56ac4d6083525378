#include "forms/featuredialogs.h"
#include "main/mainunit.h"
#include "platform/safeapplication.h"

#include <iostream>
#include <string>
#include <vector>

// The program's entry point: the application object and the main window (which runs start-up from the
// command line, identifies the switch and runs the event loop). A start that is refused is shown in a
// message box and told on standard error, and ends the program with a non-zero exit status.
int main(int argc, char** argv) {
    SafeApplication application(argc, argv);
    RegisterFeatureDialogs();
    return RunProgram(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
