#include "tests/common/scratchfolder.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

#include <QtGlobal>

namespace {

QtMessageHandler g_nextHandler = nullptr;

// The offscreen platform warns once for every window it sizes; a failing test's own output drowns in it.
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    g_nextHandler(type, context, message);
}

} // namespace

// Every test executable runs with the program's application object on the offscreen platform, on the test
// driver's clock, and with the scripted prompt service installed, so that no test can block on a modal box.
// Whatever it puts in the temporary folder goes into its scratch folder under the build tree, removed
// when it ends (see scratchfolder.h).
int main(int argc, char** argv) {
    if (UseScratchFolder(KMR_TEST_SCRATCH_ROOT).empty()) {
        std::cerr << "No scratch folder under " KMR_TEST_SCRATCH_ROOT
                     "; the system's temporary folder is used."
                  << std::endl;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    g_nextHandler = qInstallMessageHandler(DropSizeHintWarnings);
    DriverApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    InstallScriptedPrompt();
    return RUN_ALL_TESTS();
}
