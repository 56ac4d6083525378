#include "forms/featuredialogs.h"
#include "main/mainunit.h"
#include "platform/promptservice.h"
#include "platform/safeapplication.h"

#include <exception>
#include <string>
#include <vector>

// The program's entry point: the application object and the main window (which runs start-up from the
// command line, identifies the switch and runs the event loop). A failure of start-up is shown and ends
// the program.
int main(int argc, char** argv) {
    SafeApplication application(argc, argv);
    RegisterFeatureDialogs();
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    try {
        return RunMainWindow(parameters);
    } catch (const std::exception& e) {
        ShowException(e, nullptr);
        return 0;
    }
}
