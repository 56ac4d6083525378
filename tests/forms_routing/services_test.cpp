// The telnet/web, SMTP, multiple configuration, probe and equipment dialogs against the simulated
// switches: what each writes, the test mail and the configuration action refused by a switch (the
// progress closes at once), and the per-model telnet/web settings on both models.

#include "forms/routing/equipmentbasicinfoform.h"
#include "forms/routing/multipleconfigcontrolform.h"
#include "forms/routing/probebasicinformationform.h"
#include "forms/routing/smtpcontrolform.h"
#include "forms/routing/tcpwebform.h"
#include "platform/promptservice.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

namespace {

const std::string kSmtp = "1.3.6.1.4.1.77413.12.29.1.";

class ServiceDialogs : public RoutingDialogTest {};

TEST_F(ServiceDialogs, TelnetAndWebWriteTheTickedFieldsOfTheirModel) {
    for (int model : {28, 52}) {
        SCOPED_TRACE(model);
        UseSwitch(model);
        const std::string group =
            std::string("1.3.6.1.4.1.77413.11.114.1.") + (model == 28 ? "1" : "3") + ".2.1.2.";
        WithForm<TTCPWEBForm>("TelnetSettings1Click", [&](TTCPWEBForm& form) {
            ASSERT_TRUE(WaitIdle(form.PortRequest));
            auto* webPort = form.Find<QLineEdit>("WebPortEdit");
            EXPECT_EQ(webPort->text(), "80");
            Type(webPort, "8080");
            form.Find<QCheckBox>("CheckBox4")->setChecked(true);
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{group + "17.2.0=8080"}}));
            MarkSets();

            // Telnet switched off: its port is emptied and takes no part.
            auto* telnet = form.Find<QComboBox>("TCPcbx");
            auto* portBox = form.Find<QCheckBox>("CheckBox2");
            portBox->setChecked(true);
            telnet->setCurrentIndex(telnet->findText("disabled"));
            emit telnet->activated(telnet->currentIndex());
            EXPECT_TRUE(form.Find<QLineEdit>("TCPPortEdit")->text().isEmpty());
            EXPECT_FALSE(portBox->isChecked());
            EXPECT_FALSE(portBox->isEnabled());
            Click(form.Find<QPushButton>("ClearButton"));
            EXPECT_FALSE(form.Find<QCheckBox>("CheckBox4")->isChecked());
            form.Find<QCheckBox>("CheckBox1")->setChecked(true);
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{group + "14.1.0=2"}}));
        });
        RawSet({{group + "17.2.0", VkSyntax::integer, "80"}, {group + "14.1.0", VkSyntax::integer, "3"}});
    }
}

TEST_F(ServiceDialogs, SmtpSetAndTheTestMailThatWasNotConfirmed) {
    WithForm<TSMTPControlForm>("GlobalSettings10Click", [&](TSMTPControlForm& form) {
        EXPECT_EQ(form.windowTitle(), "SMTP Control Table: 127.0.0.1");
        ASSERT_TRUE(WaitIdle(form.SmtpRequest));
        auto* port = form.Find<QLineEdit>("Ed_SourcePort");
        auto* sendTest = form.Find<QComboBox>("CB_SendTest");
        Type(port, "");
        Click(form.Find<QPushButton>("Btn_Set"));
        EXPECT_EQ(form.StatusLine.Text(), "Please Input Value!");
        EXPECT_EQ(form.focusWidget(), port) << "the refusal points at the empty field";
        EXPECT_TRUE(NewSets().empty());
        Type(port, "25");

        // Cancel: nothing is written, and the values are read again.
        RawSet({{kSmtp + "5.0", VkSyntax::displaystr, "Changed"}});
        MarkSets();
        sendTest->setCurrentIndex(sendTest->findText("send"));
        TestPrompt().answers.push_back(PromptResult::Cancel);
        Click(form.Find<QPushButton>("Btn_Set"));
        ASSERT_TRUE(WaitIdle(form.SmtpRequest));
        EXPECT_EQ(TakePromptTexts(),
                  std::vector<std::string>{"To Send the mail may take a long time. Do you want to go on?"});
        EXPECT_TRUE(NewSets().empty());
        EXPECT_EQ(form.Find<QLineEdit>("ED_Subject")->text(), "Changed");

        // No test mail: everything but its trigger.
        Click(form.Find<QPushButton>("Btn_Set"));
        ASSERT_TRUE(WaitIdle(form.SmtpRequest));
        const std::vector<std::string> written = Written(NewSets());
        ASSERT_EQ(written.size(), 6u);
        EXPECT_EQ(written.front(), kSmtp + "1.0=3");
        EXPECT_EQ(written.back(), kSmtp + "6.0=" + OctetsToHex("A test mail from the switch"));
    });
    RawSet({{kSmtp + "5.0", VkSyntax::displaystr, "Test"}});
}

// A switch that refuses the test mail: the progress closes at once and the refusal is shown.
TEST_F(ServiceDialogs, ARefusedTestMailClosesItsProgress) {
    UseOtherSwitch();
    WithForm<TSMTPControlForm>("GlobalSettings10Click", [&](TSMTPControlForm& form) {
        ASSERT_TRUE(WaitIdle(form.SmtpRequest));
        auto* sendTest = form.Find<QComboBox>("CB_SendTest");
        sendTest->setCurrentIndex(sendTest->findText("send"));
        QElapsedTimer clock;
        clock.start();
        Click(form.Find<QPushButton>("Btn_Set"));
        EXPECT_LT(clock.elapsed(), 10000);
        ASSERT_TRUE(WaitIdle(form.SmtpRequest));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].status, "wrongValue");
        EXPECT_EQ(TestPrompt().shown.size(), 2u); // the question, then the refusal
    });
}

TEST_F(ServiceDialogs, AConfigurationActionRefusedClosesItsProgressAndTheListIsReadAgain) {
    UseOtherSwitch();
    WithForm<TMultipleConfigControlForm>(
        "MultipleConfigControl1Click", [&](TMultipleConfigControlForm& form) {
            ASSERT_TRUE(WaitIdle(form.ConfigRequest));
            ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "cfgId-2"));
            InSubDialog(form.Find<QPushButton>("btnEdit"), form.EditForm, [&](QDialog* editor) {
                EXPECT_EQ(editor->windowTitle(), "Multiple Configuration Control Edit:127.0.0.1");
                EXPECT_FALSE(editor->findChild<QComboBox*>("cbxCtrlID")->isEnabled());
                auto* action = editor->findChild<QComboBox*>("cbxCfgAction");
                action->setCurrentIndex(action->findText("active"));
                QElapsedTimer clock;
                clock.start();
                Click(form.EditForm->SetButton);
                EXPECT_LT(clock.elapsed(), 10000);
                EXPECT_EQ(form.EditForm->LastOutcome(), WriteOutcome::Refused);
                EXPECT_TRUE(editor->isVisible());
                // Another action is sent and closes the dialog.
                action->setCurrentIndex(action->findText("apply"));
                Click(form.EditForm->SetButton);
                EXPECT_EQ(static_cast<int>(form.EditForm->LastOutcome()),
                          static_cast<int>(WriteOutcome::Written));
                EXPECT_FALSE(editor->isVisible());
            });
            ASSERT_TRUE(WaitIdle(form.ConfigRequest));
            const std::string action = "1.3.6.1.4.1.77413.12.1.2.8.4.1.2.2";
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{action + "=1"}, {action + "=3"}}));
            EXPECT_EQ(form.Find<ReportListView>("ListView1")->ItemCount(), 2); // read again
            EXPECT_FALSE(form.Memo1->toPlainText().isEmpty());
        });
    RawSet({{"1.3.6.1.4.1.77413.12.1.2.8.4.1.2.2", VkSyntax::integer, "4"}});
}

TEST_F(ServiceDialogs, ProbeAndEquipmentInformation) {
    WithForm<TProbeBasicInformationForm>(
        "ProbeBasicInformation1Click", [&](TProbeBasicInformationForm& form) {
            ASSERT_TRUE(WaitIdle(form.ProbeRequest));
            EXPECT_EQ(form.Find<QLabel>("stCap")->text(),
                      "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
            EXPECT_EQ(form.Find<QLabel>("stSoftware")->text(), "2.00.010");
            auto* reset = form.Find<QComboBox>("cbxReset");
            reset->setCurrentIndex(reset->findText("warmBoot"));
            Click(form.Find<QPushButton>("btnSet"));
            EXPECT_EQ(SetsOf(NewSets()), (Sets{{"1.3.6.1.2.1.16.19.5.0=2"}}));
        });
    RawSet({{"1.3.6.1.2.1.16.19.5.0", VkSyntax::integer, "1"}});
    WithForm<TEquipmentBasicInfoForm>("Test1Click", [&](TEquipmentBasicInfoForm& form) {
        ASSERT_TRUE(WaitIdle(form.EquipmentRequest));
        auto* topology = form.Find<QComboBox>("cbxTopology");
        EXPECT_EQ(topology->currentText(), "stand-alone");
        EXPECT_FALSE(topology->isEnabled());
        EXPECT_EQ(form.Find<QLineEdit>("Edit1")->text(), "Redundant Power and Temperature ");
    });
}

} // namespace
