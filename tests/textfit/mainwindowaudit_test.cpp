// The text-fit audit of the main window as the user sees it when no switch answers at its address: the
// reason, and what to check, show whole in its status bar.
//
// KMR_TEXTFIT_SHOTS=<folder> also saves a picture of the window as mainwindow-silent-<version>.png, for
// looking at it under a real X server.

#include "main/mainunit.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/udprelay.h"
#include "tests/textfit/textfitaudit.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

class MainWindowTextFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path().toStdString() + "/";
        const std::string registry = folder_ + "registry.ini";
        std::ofstream(registry) << "[SOFTWARE\\Vornak\\Tarnis5.1\\MibFile]\nPath=" << folder_ << "\n";
        setenv("KMR6400_REGISTRY", registry.c_str(), 1);
        TestPrompt().shown.clear();
        ResetSessionContext();
    }
    void TearDown() override {
        unsetenv("KMR6400_REGISTRY");
        ResetSessionContext();
    }

    void WriteConfig(const std::string& address, const std::string& keys) const {
        std::ofstream(folder_ + address + ".cfg") << "[Program Information]\n" << keys;
    }

    QTemporaryDir dir_;
    std::string folder_;
};

void SaveShot(QWidget& window, const std::string& name) {
    const char* folder = std::getenv("KMR_TEXTFIT_SHOTS");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    QDir().mkpath(QString::fromLocal8Bit(folder));
    window.grab().save(
        QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), QString::fromStdString(name)));
}

} // namespace

TEST_F(MainWindowTextFit, WhyASilentSwitchCannotBeIdentifiedShowsWhole) {
    const struct {
        const char* name;
        std::string keys;
        const char* check; // the end of the reason
    } cases[] = {
        {"v2c", "Version=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n",
         "Check the address, the port, the community, and that SNMP is enabled on the switch."},
        {"v3",
         "Version=3\nSecurityModel=3\nSecurityLevel=2\nSecurityName=manager\nAuthProtocol=1\nPrivProtocol=0\n"
         "AuthPassword=authpass123\nPrivPassword=privpass123\n",
         "Check the address, the port, the user name and its pass phrases, and that SNMP is enabled on the "
         "switch."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UdpRelay silent; // no switch answers at the address
        WriteConfig("127.0.0.1", "AgentPort=" + std::to_string(silent.Port()) + "\n" + c.keys);
        TMainForm form({"/I127.0.0.1", "/Rpublic"});
        SnmpDefaults.Timeout = 10;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.FormCreate();
        // The first activation reads the units; those reads fail as well, and the reason stays.
        ASSERT_TRUE(WaitUntil(
            [&] {
                return form.StackModeRequest && form.StackModeRequest->Busy == 0 && form.UnitTableRequest &&
                       form.UnitTableRequest->Busy == 0;
            },
            10000));
        QTest::qWait(50);

        const std::string reason = form.StatusPanel->text().toStdString();
        EXPECT_EQ(reason.rfind("Cannot identify the switch at 127.0.0.1:" + std::to_string(silent.Port()), 0),
                  0u)
            << reason;
        EXPECT_TRUE(reason.ends_with(c.check)) << reason;
        const std::vector<TextFitFinding> findings = AuditTextFit(&form);
        std::string described;
        for (const TextFitFinding& finding : findings) {
            described += "\n  " + DescribeFinding(finding);
        }
        EXPECT_TRUE(findings.empty()) << described;
        EXPECT_LE(form.StatusPanel->geometry().bottom(), form.StatusBar->height())
            << "the status bar holds every line";
        SaveShot(form, std::string("mainwindow-silent-") + c.name);
        form.close();
    }
}
