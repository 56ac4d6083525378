#include "forms/featuredialogs.h"
#include "main/mainunit.h"
#include "platform/promptservice.h"
#include "platform/safeapplication.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

// The program's entry point: the application object, the main window (which runs start-up from the
// command line) and the event loop. A failure of start-up is shown and ends the program.
int main(int argc, char** argv) {
    SafeApplication application(argc, argv);
    RegisterFeatureDialogs();
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    std::unique_ptr<TMainForm> mainForm;
    try {
        mainForm = std::make_unique<TMainForm>(parameters);
        mainForm->FormCreate();
        mainForm->show();
    } catch (const std::exception& e) {
        ShowException(e, nullptr);
        return 0;
    }
    const int result = application.exec();
    mainForm.reset();
    return result;
}
