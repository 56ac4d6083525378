#include "forms/featuredialogs.h"
#include "tests/main/mainwindowtest.h"

void MainWindowTest::StartWithDialogs(int model) {
    RegisterFeatureDialogs();
    StartOn(model);
    form_->WireMenuCommands();
    Activate();
}
