#include "tests/main/mainwindowtest.h"

#include "main/mainmenu.h"
#include "snmp/sessioncontext.h"
#include "snmp/vksnmprequest2leds.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/waitfor.h"

#include <cstdlib>
#include <fstream>

#include <QAction>
#include <QImage>
#include <QPixmap>

void MainWindowTest::StartOn(int model, const std::string& settings, std::vector<std::string> parameters,
                             uint16_t agentPort) {
    sim_ = SimSwitch::Get(model);
    ASSERT_TRUE(sim_.Available()) << "no simulated switch " << model;
    ASSERT_TRUE(dir_.isValid());
    const std::string folder = dir_.path().toStdString() + "/";
    std::ofstream(folder + "registry.ini")
        << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder << "\n";
    std::ofstream(folder + "127.0.0.1.cfg")
        << "[Program Information]\nAgentPort=" << (agentPort != 0 ? agentPort : sim_.Port()) << "\n"
        << settings;
    setenv("KMR6400_REGISTRY", (folder + "registry.ini").c_str(), 1);
    TestPrompt().shown.clear();
    ResetSessionContext();
    form_ = std::make_unique<TMainForm>(parameters);
    form_->FormCreate();
}

void MainWindowTest::Activate() {
    form_->show();
    form_->FormActivate();
    if (form_->CurrentPanel && form_->CurrentPanel->LedRequest) {
        VkSNMPRequest2Leds* leds = form_->CurrentPanel->LedRequest.get();
        ASSERT_TRUE(WaitUntil([leds] { return leds->Busy == 0 && leds->RowCount > 0; }, 8000));
    }
}

void MainWindowTest::SetOnSwitch(const std::string& oid, const std::string& type, const std::string& value,
                                 const std::string& restoreType, const std::string& restoreValue) {
    ASSERT_EQ(sim_.Control({"--set", oid, type, value}), 0);
    restore_.push_back({oid, restoreType, restoreValue});
}

void MainWindowTest::TearDown() {
    form_.reset();
    for (const auto& r : restore_) {
        sim_.Control({"--set", r[0], r[1], r[2]});
    }
    if (delayed_) {
        sim_.Control({"--delay", "0"});
    }
    unsetenv("KMR6400_REGISTRY");
    ResetSessionContext();
}

QColor MainWindowTest::PaintedAt(const char* panel, QPoint offset) {
    TFrontPanelForm* front = form_->CurrentPanel;
    QWidget* p = front->Panel(panel);
    return front->grab().toImage().pixelColor(p->geometry().topLeft() + offset);
}

bool MainWindowTest::Visible(const char* item) {
    return form_->Menu->NamedAction(item)->isVisible();
}
