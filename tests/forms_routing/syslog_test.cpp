// The syslog servers and log saving against the simulated switch: the UDP ports a server takes, a
// unique address, a refused add that keeps the dialog open with what was typed, Delete writing the row
// status alone, and the log saving method with or without its interval.

#include "forms/routing/logsavecontrolform.h"
#include "forms/routing/systemloghostform.h"
#include "platform/reportlistview.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>

namespace {

std::string HostColumn(int column, int index) {
    return "1.3.6.1.4.1.77413.12.12.2.1." + std::to_string(column) + "." + std::to_string(index);
}

class SyslogDialogs : public RoutingDialogTest {
protected:
    static void AddServer(TSystemLogHostForm& form, const std::function<void(QDialog*)>& steps) {
        ASSERT_TRUE(WaitIdle(form.HostRequest));
        InSubDialog(form.Find<QPushButton>("AddButton"), form.EditForm, steps);
        ASSERT_TRUE(WaitIdle(form.HostRequest));
    }
};

TEST_F(SyslogDialogs, AServerTakesPort514Or6000Upwards) {
    WithForm<TSystemLogHostForm>("SystemLogServerTable1Click", [&](TSystemLogHostForm& form) {
        AddServer(form, [&](QDialog* editor) {
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Add)");
            auto* index = editor->findChild<QComboBox*>("cbxIndex");
            auto* port = editor->findChild<QLineEdit*>("PortEdit");
            auto* address = editor->findChild<QLineEdit*>("IPAddrEdit");
            EXPECT_EQ(editor->findChild<QComboBox*>("FacComboBox")->currentText(), "local0");
            EXPECT_EQ(editor->findChild<QComboBox*>("SevComboBox")->currentText(), "warning");
            EXPECT_EQ(editor->findChild<QComboBox*>("RowComboBox")->currentText(), "createAndGo");
            EXPECT_FALSE(editor->findChild<QComboBox*>("RowComboBox")->isEnabled());
            struct Case {
                const char* port;
                const char* address;
                const char* message;
            } cases[] = {
                {"515", "10.90.90.12", "The range of UDP Port for syslog is 514 or 6000-65535."},
                {"5999", "10.90.90.12", "The range of UDP Port for syslog is 514 or 6000-65535."},
                {"6000", "", "IP Address should be set."},
                {"6000", "10.90.90.10", "IP Address must be different."},
            };
            index->setCurrentIndex(index->findText("swSysLogServerIndex-3"));
            for (const Case& c : cases) {
                SCOPED_TRACE(c.message);
                Type(port, c.port);
                Type(address, c.address);
                Click(form.EditForm->SetButton);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.message});
            }
            EXPECT_TRUE(NewSets().empty());
            Type(address, "10.90.90.12");
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        const std::vector<std::string> written = Written(NewSets());
        EXPECT_EQ(written, (std::vector<std::string>{HostColumn(3, 3) + "=0", HostColumn(4, 3) + "=2",
                                                     HostColumn(5, 3) + "=6000", HostColumn(6, 3) + "=2",
                                                     HostColumn(7, 3) + "=4", HostColumn(8, 3) + "=1",
                                                     HostColumn(9, 3) + "=0A5A5A0C"}));
        MarkSets();
        AddServer(form, [&](QDialog* editor) {
            auto* index = editor->findChild<QComboBox*>("cbxIndex");
            index->setCurrentIndex(index->findText("swSysLogServerIndex-4"));
            Type(editor->findChild<QLineEdit*>("PortEdit"), "514");
            Type(editor->findChild<QLineEdit*>("IPAddrEdit"), "10.90.90.13");
            Click(form.EditForm->SetButton);
            EXPECT_FALSE(editor->isVisible());
        });
        EXPECT_EQ(Written(NewSets())[2], HostColumn(5, 4) + "=514");
    });
    RawSet({{HostColumn(7, 3), VkSyntax::integer, "6"}, {HostColumn(7, 4), VkSyntax::integer, "6"}});
}

// An address type chosen by hand must match the address typed: both go out in one SET. Each mismatch
// is refused naming both fields, and an address of neither form says what the field takes.
TEST_F(SyslogDialogs, AnAddressTypeThatDoesNotMatchTheAddressIsRefused) {
    const std::string ipv4 =
        "Address Type is ipv4, so IP Address must be an IPv4 address of four numbers from 0 "
        "to 255 joined by dots, such as 10.90.90.90.";
    const std::string ipv6 = "Address Type is ipv6, so IP Address must be an IPv6 address of 32 hexadecimal "
                             "digits, such as 20010DB8000000000000000000000001.";
    const struct {
        const char* type; // "" for none chosen
        const char* address;
        std::string prompt;
    } cases[] = {
        {"ipv4", "FE800000000000000000000000000010", ipv4},
        {"ipv6", "10.2.2.2", ipv6},
        {"ipv6", "2001:db8::1", ipv6},
        {"", "2001:db8::1",
         "IP Address: Please enter an IPv4 address such as 10.90.90.90, or an IPv6 address of 32 hexadecimal "
         "digits such as 20010DB8000000000000000000000001!"},
    };
    WithForm<TSystemLogHostForm>("SystemLogServerTable1Click", [&](TSystemLogHostForm& form) {
        AddServer(form, [&](QDialog* editor) {
            auto* index = editor->findChild<QComboBox*>("cbxIndex");
            auto* type = editor->findChild<QComboBox*>("AddressTypeComboBox");
            index->setCurrentIndex(index->findText("swSysLogServerIndex-3"));
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.type) + " " + c.address);
                type->setCurrentIndex(type->findText(c.type));
                Type(editor->findChild<QLineEdit*>("IPAddrEdit"), c.address);
                TakePromptTexts();
                Click(form.EditForm->SetButton);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.prompt});
                EXPECT_TRUE(editor->isVisible());
            }
        });
        EXPECT_TRUE(NewSets().empty());
    });
}

// An address typed or pasted with a character the field does not show as what it is (a no-break space
// after or inside it, a soft hyphen, a tab) is refused naming that character, before the address's form
// or its type is judged; nothing is sent and the dialog stays open.
TEST_F(SyslogDialogs, ACharacterTheAddressDoesNotShowIsNamed) {
    const std::string nbsp = "IP Address: The text holds the character U+00A0 (no-break space), which looks "
                             "like a space but is not one; please type a plain space!";
    const std::string unseen = ", which the field does not show; please remove it!";
    const struct {
        const char* type; // "" for none chosen
        QString pasted;
        std::string prompt;
    } cases[] = {
        {"", QStringLiteral(u"10.90.90.12\u00A0"), nbsp},
        {"", QStringLiteral(u"10.90\u00A0.90.12"), nbsp},
        {"ipv4", QStringLiteral(u"10.90.90.12\u00A0"), nbsp},
        {"", QStringLiteral(u"10.90.90.1\u00AD2"),
         "IP Address: The text holds the character U+00AD (soft hyphen)" + unseen},
        {"", QStringLiteral(u"10.90.90.12\t"),
         "IP Address: The text holds the control character U+0009 (tab)" + unseen},
    };
    WithForm<TSystemLogHostForm>("SystemLogServerTable1Click", [&](TSystemLogHostForm& form) {
        AddServer(form, [&](QDialog* editor) {
            auto* index = editor->findChild<QComboBox*>("cbxIndex");
            auto* type = editor->findChild<QComboBox*>("AddressTypeComboBox");
            auto* address = editor->findChild<QLineEdit*>("IPAddrEdit");
            index->setCurrentIndex(index->findText("swSysLogServerIndex-3"));
            for (const auto& c : cases) {
                SCOPED_TRACE(c.prompt);
                type->setCurrentIndex(type->findText(c.type));
                Paste(address, c.pasted);
                TakePromptTexts();
                Click(form.EditForm->SetButton);
                EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.prompt});
                EXPECT_TRUE(editor->isVisible());
                EXPECT_EQ(address->text(), c.pasted) << "kept for the user to mend";
            }
        });
        EXPECT_TRUE(NewSets().empty());
    });
}

// A server the switch refuses to create leaves the dialog open with what the user typed.
TEST_F(SyslogDialogs, ARefusedAddKeepsTheDialogOpen) {
    WithForm<TSystemLogHostForm>("SystemLogServerTable1Click", [&](TSystemLogHostForm& form) {
        AddServer(form, [&](QDialog* editor) {
            auto* index = editor->findChild<QComboBox*>("cbxIndex");
            index->setCurrentIndex(index->findText("swSysLogServerIndex-1")); // the switch has server 1
            Type(editor->findChild<QLineEdit*>("IPAddrEdit"), "10.90.90.14");
            TestPrompt().shown.clear();
            Click(form.EditForm->SetButton);
            EXPECT_EQ(form.EditForm->LastOutcome(), WriteOutcome::Refused);
            EXPECT_EQ(TestPrompt().shown.size(), 1u);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->findChild<QLineEdit*>("IPAddrEdit")->text(), "10.90.90.14");
            EXPECT_EQ(index->currentText(), "swSysLogServerIndex-1");
        });
        EXPECT_EQ(NewSets().size(), 1u);
    });
}

// A new server is created with its address type: where none was chosen, the type of the address typed
// (an IPv6 address is 32 hexadecimal digits), shown in the dialog; a write the switch refused and the
// one after it both carry it.
TEST_F(SyslogDialogs, ANewServerGetsTheTypeOfItsAddress) {
    const struct {
        const char* address;
        const char* octets;
        const char* type;
        const char* typeName;
    } cases[] = {
        {"10.90.90.16", "0A5A5A10", "1", "ipv4"},
        {"FE800000000000000000000000000010", "FE800000000000000000000000000010", "2", "ipv6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        MarkSets();
        WithForm<TSystemLogHostForm>("SystemLogServerTable1Click", [&](TSystemLogHostForm& form) {
            AddServer(form, [&](QDialog* editor) {
                auto* index = editor->findChild<QComboBox*>("cbxIndex");
                auto* type = editor->findChild<QComboBox*>("AddressTypeComboBox");
                EXPECT_EQ(type->currentIndex(), -1);
                Type(editor->findChild<QLineEdit*>("IPAddrEdit"), c.address);
                index->setCurrentIndex(index->findText("swSysLogServerIndex-1")); // the switch has server 1
                Click(form.EditForm->SetButton);
                EXPECT_EQ(form.EditForm->LastOutcome(), WriteOutcome::Refused);
                EXPECT_EQ(TakePromptTexts().size(), 1u);
                EXPECT_EQ(type->currentText(), c.typeName);
                ASSERT_TRUE(WaitIdle(form.HostRequest)); // the list read again after the refusal
                index->setCurrentIndex(index->findText("swSysLogServerIndex-3"));
                Click(form.EditForm->SetButton);
                EXPECT_EQ(form.EditForm->LastOutcome(), WriteOutcome::Written);
            });
        });
        const std::vector<std::string> expected[] = {
            {HostColumn(3, 1) + "=0", HostColumn(4, 1) + "=2", HostColumn(6, 1) + "=2",
             HostColumn(7, 1) + "=4", HostColumn(8, 1) + "=" + c.type, HostColumn(9, 1) + "=" + c.octets},
            {HostColumn(3, 3) + "=0", HostColumn(4, 3) + "=2", HostColumn(6, 3) + "=2",
             HostColumn(7, 3) + "=4", HostColumn(8, 3) + "=" + c.type, HostColumn(9, 3) + "=" + c.octets}};
        EXPECT_EQ(SetsOf(NewSets()), (Sets{expected[0], expected[1]}));
        RawSet({{HostColumn(7, 3), VkSyntax::integer, "6"}});
    }
}

// An edit keeps the server's own address out of the uniqueness check, and an address of 0.0.0.0 out of
// the SET.
TEST_F(SyslogDialogs, EditWritesTheServerWithoutAnAddressOfZeros) {
    WithForm<TSystemLogHostForm>("SystemLogServerTable1Click", [&](TSystemLogHostForm& form) {
        ASSERT_TRUE(WaitIdle(form.HostRequest));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "swSysLogServerIndex-2"));
        InSubDialog(form.Find<QPushButton>("EditButton"), form.EditForm, [&](QDialog* editor) {
            EXPECT_EQ(editor->windowTitle(), form.windowTitle() + " (Edit)");
            auto* port = editor->findChild<QLineEdit*>("PortEdit");
            EXPECT_EQ(editor->findChild<QLineEdit*>("IPAddrEdit")->text(), "10.90.90.11");
            EXPECT_EQ(port->text(), "6000");
            Type(port, "6001");
            Click(form.EditForm->SetButton); // its own address, unchanged
            EXPECT_FALSE(editor->isVisible());
        });
        ASSERT_TRUE(WaitIdle(form.HostRequest));
        std::vector<std::string> written = Written(NewSets());
        EXPECT_EQ(written.at(2), HostColumn(5, 2) + "=6001");
        EXPECT_EQ(written.back(), HostColumn(9, 2) + "=0A5A5A0B");
        MarkSets();
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "swSysLogServerIndex-2"));
        InSubDialog(form.Find<QPushButton>("EditButton"), form.EditForm, [&](QDialog* editor) {
            Type(editor->findChild<QLineEdit*>("IPAddrEdit"), "0.0.0.0");
            Click(form.EditForm->SetButton);
        });
        ASSERT_TRUE(WaitIdle(form.HostRequest));
        written = Written(NewSets());
        ASSERT_FALSE(written.empty());
        for (const std::string& varbind : written) {
            EXPECT_EQ(varbind.rfind(HostColumn(9, 2), 0), std::string::npos) << varbind;
        }
    });
    RawSet({{HostColumn(5, 2), VkSyntax::integer, "6000"}});
}

TEST_F(SyslogDialogs, DeleteWritesTheRowStatusAlone) {
    RawSet({{HostColumn(9, 4), VkSyntax::octetstr, "0A5A5A0F"}, {HostColumn(7, 4), VkSyntax::integer, "4"}});
    MarkSets();
    WithForm<TSystemLogHostForm>("SystemLogServerTable1Click", [&](TSystemLogHostForm& form) {
        ASSERT_TRUE(WaitIdle(form.HostRequest));
        ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "swSysLogServerIndex-4"));
        Click(form.Find<QPushButton>("DeleteButton"));
        ASSERT_TRUE(WaitIdle(form.HostRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{HostColumn(7, 4) + "=6"}}));
    });
}

TEST_F(SyslogDialogs, LogSavingSendsTheIntervalWithItsMethodOnly) {
    const std::string method = "1.3.6.1.4.1.77413.12.12.3.1.0";
    WithForm<TLogSaveControlForm>("SystemLogSaveControl1Click", [&](TLogSaveControlForm& form) {
        ASSERT_TRUE(WaitIdle(form.SaveRequest));
        auto* combo = form.Find<QComboBox>("cbxLogSaveMethod");
        auto* interval = form.Find<QLineEdit>("EdLogSavetimeInterval");
        EXPECT_EQ(combo->currentText(), "time-interval");
        EXPECT_TRUE(interval->isEnabled());
        interval->setText("0"); // pasted: the write applies the edit's rule
        Click(form.Find<QPushButton>("btnSet"));
        EXPECT_EQ(TakePromptTexts().size(), 1u); // the edit's rule refuses an interval of 0
        EXPECT_TRUE(NewSets().empty());
        combo->setCurrentIndex(combo->findText("on-demand"));
        form.MethodChange();
        EXPECT_FALSE(interval->isEnabled());
        Click(form.Find<QPushButton>("btnSet"));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{method + "=2"}}));
    });
    RawSet({{method, VkSyntax::integer, "1"}});
}

} // namespace
