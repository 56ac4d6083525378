// A v3 session across a reboot of the switch: the generic dialog of System Reboot writes, the switch
// restarts in its folder as a rebooted switch does (same engine ID, one more boot, its engine time from
// zero), and the dialog's next write goes through on the same session.

#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/snmpeditorpanel.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "tests/common/statustext.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace {

constexpr const char* kSystemReboot = "1.3.6.1.4.1.77413.12.1.2.19";

class RebootSwitchTest : public SwitchTest {
protected:
    void SetUp() override {
        SwitchTest::SetUp();
        // SHA with DES privacy: the user whose keys depend most on the engine.
        SnmpDefaults.Security.Version = 3;
        SnmpDefaults.Security.SecurityModel = 3;
        SnmpDefaults.Security.SecurityName = "shadesuser";
        SnmpDefaults.Security.SecurityLevel = 3;
        SnmpDefaults.Security.AuthProtocol = 3;
        SnmpDefaults.Security.PrivProtocol = 2;
        SnmpDefaults.Security.AuthPassword = "authpass123";
        SnmpDefaults.Security.PrivPassword = "privpass123";
    }
};

} // namespace

TEST_F(RebootSwitchTest, AV3WriteAfterTheSwitchRebootedIsOk) {
    Dialog d;
    TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(kSystemReboot, SVT_SV));
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    TEditsPanel* editor = panel->Editor;
    auto* reboot = qobject_cast<QComboBox*>(editor->Rows[0].control);
    ASSERT_NE(reboot, nullptr);
    reboot->setFocus();
    QTest::keyClick(reboot, Qt::Key_Down); // none -> start, which ticks the row
    ASSERT_TRUE(editor->Rows[0].box->isChecked());
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{std::string(kSystemReboot) + ".0=2"});
    EXPECT_EQ(WithoutTime(StatusOf(panel)), "Set: Ok!");

    ASSERT_TRUE(switch_.Restart()) << "the simulated switch did not start again";
    MarkSets();
    ASSERT_TRUE(editor->Rows[0].box->isChecked()) << "the row stays ticked after its write";
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(Written(NewSets()), std::vector<std::string>{std::string(kSystemReboot) + ".0=2"});
    const QString status = StatusOf(panel);
    EXPECT_EQ(WithoutTime(status), "Set: Ok!");
    // The switch refused the first copy (its time window had changed) and took the one sent at once:
    // nothing went unanswered, and nothing may have been applied twice.
    EXPECT_FALSE(status.contains("sent again")) << status.toStdString();
    // And the dialog reads again.
    Click(panel->Buttons->RefreshButton);
    ASSERT_TRUE(WaitRead(panel));
    EXPECT_EQ(reboot->currentIndex(), 1) << "the switch holds what was written after the reboot";
}
