#include "tests/framework/frameworktest.h"

#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

const MibArrayInfo& Array(const char* key) {
    const MibArrayInfo* info = FindMibArray(key);
    if (info == nullptr) {
        throw std::runtime_error(std::string("no array ") + key);
    }
    return *info;
}

std::unique_ptr<VkSNMPRequest2Edits> MakeRequest(QWidget* owner, const char* key, uint8_t kind) {
    const MibArrayInfo& info = Array(key);
    auto request = std::make_unique<VkSNMPRequest2Edits>(owner);
    request->VarList = VkSNMPVarList(info.defs, kind, info.indexCount);
    return request;
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QEventLoop slice;
        QTimer::singleShot(5, &slice, &QEventLoop::quit);
        slice.exec();
    }
    return true;
}

void WhenModalShown(std::function<void(QDialog*)> action, int milliseconds) {
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, action = std::move(action), milliseconds] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            if (clock->elapsed() > milliseconds) {
                poll->deleteLater();
                poll->stop();
                ADD_FAILURE() << "no modal dialog appeared";
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        QPointer<QDialog> guard(dialog);
        action(dialog);
        if (!guard.isNull() && guard->isVisible()) {
            guard->reject();
        }
    });
    poll->start();
}

void SwitchTest::SetUpTestSuite() {
    static QTemporaryDir* workDir = nullptr;
    if (workDir == nullptr) {
        workDir = new QTemporaryDir();
        InitSnmpSession(workDir->path().toStdString());
    }
}

void SwitchTest::SetUp() {
    switch_ = SimSwitch::Get();
    ASSERT_TRUE(switch_.Available()) << "the test needs its simulated switch";
    SnmpDefaults = StartDefaults();
    SnmpDefaults.Device.Address = "127.0.0.1";
    SnmpDefaults.Device.Port = switch_.Port();
    SnmpDefaults.Security.Version = 1;
    SnmpDefaults.Security.ReadCommunity = "public";
    SnmpDefaults.Security.WriteCommunity = "private";
    SnmpDefaults.Timeout = 200;
    switch_.Control({"--delay", "0"});
    TestPrompt().shown.clear();
    TestPrompt().answers.clear();
    setMark_ = switch_.SetCount();
}

void SwitchTest::TearDown() {
    switch_.Control({"--delay", "0"});
}

std::vector<SimSet> SwitchTest::NewSets() const {
    return switch_.SetsSince(setMark_);
}
