#include "bench/benchmainwindow.h"

#include "main/mainunit.h"
#include "snmp/vksnmprequest2leds.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

PromptResult SilentPrompt::Show(PromptKind, const QString&, const QString& text, PromptButtons, QWidget*) {
    std::fprintf(stderr, "prompt: %s\n", text.toLocal8Bit().constData());
    return PromptResult::Ok;
}

std::vector<std::string> PrepareMainWindowStart(const QString& folder, int port) {
    const std::string path = folder.toStdString() + "/";
    std::ofstream(path + "registry.ini") << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << path << "\n";
    std::ofstream(path + "127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << port
                                          << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"
                                             "AuthProtocol=0\nPrivProtocol=0\n";
    setenv("KMR6400_REGISTRY", (path + "registry.ini").c_str(), 1);
    QDir::setCurrent(folder);
    return {"/I127.0.0.1", "/Rpublic", "/Wprivate", "/v1"};
}

bool WaitForPaintedPanel(TMainForm& form, int limitMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limitMilliseconds) {
        TFrontPanelForm* panel = form.CurrentPanel;
        if (panel != nullptr && panel->LedRequest && panel->LedRequest->RowCount > 0 &&
            panel->LedRequest->Busy == 0) {
            return true;
        }
        QTest::qWait(1);
    }
    return false;
}
