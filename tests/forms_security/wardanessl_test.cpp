// The CPU protection and SSL dialogs against the simulated switch: the thresholds written one at a time in
// an order that keeps falling below rising, the first refusal ending the write, nothing marked by a Set
// while a read runs; the SSL cipher suites as one octet.

#include "forms/security/wardanesslforms.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "tests/forms_security/securitytest.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kWardane = "1.3.6.1.4.1.77413.12.19.2";
const std::string kSsl = "1.3.6.1.4.1.77413.12.7.1";

std::string Rising(int value) {
    return kWardane + ".1.0=" + std::to_string(value);
}
std::string Falling(int value) {
    return kWardane + ".2.0=" + std::to_string(value);
}

struct WardaneControls {
    explicit WardaneControls(TWardaneCtrlForm& form)
        : rising(form.Find<QLineEdit>("edtRising")), falling(form.Find<QLineEdit>("edtFalling")),
          ckRising(form.Find<QCheckBox>("ckRising")), ckFalling(form.Find<QCheckBox>("ckFalling")),
          ckMode(form.Find<QCheckBox>("ckMode")), set(form.Find<QPushButton>("btnSet")),
          refresh(form.Find<QPushButton>("btnGet")) {}
    void Thresholds(const char* newRising, const char* newFalling) const {
        Type(rising, newRising);
        Type(falling, newFalling);
    }

    QLineEdit* rising;
    QLineEdit* falling;
    QCheckBox* ckRising;
    QCheckBox* ckFalling;
    QCheckBox* ckMode;
    QPushButton* set;
    QPushButton* refresh;
};

bool NoneLeftOut(const VkSNMPVarList& list) {
    for (int i = 0; i < list.Count(); ++i) {
        if ((list.Item(i).access & VkAccess::invalid) != 0) {
            return false;
        }
    }
    return true;
}

class CpuProtectionAndSsl : public SecurityDialogTest {
protected:
    static void RestoreThresholds() {
        RawSet({{kWardane + ".1.0", VkSyntax::integer, "80"}, {kWardane + ".2.0", VkSyntax::integer, "70"}});
    }
};

TEST_F(CpuProtectionAndSsl, LoweringWritesFallingFirstAndRaisingRisingFirst) {
    WithForm<TWardaneCtrlForm>("ProtectControl1Click", [&](TWardaneCtrlForm& form) {
        WardaneControls c(form);
        EXPECT_EQ(c.rising->text(), "80");
        EXPECT_EQ(c.falling->text(), "70");
        EXPECT_FALSE(c.set->isEnabled()) << "no box ticked";
        Click(form.Find<QPushButton>("btnCheckAll"));
        EXPECT_TRUE(c.set->isEnabled());
        Click(form.Find<QPushButton>("btnClearCheck"));
        EXPECT_FALSE(c.set->isEnabled());
        Click(c.ckRising);
        Click(c.ckFalling);
        c.Thresholds("40", "30");
        Click(c.set);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Falling(30)}, {Rising(40)}}));
        EXPECT_EQ(c.falling->text(), "30") << "read again";
        MarkSets();
        c.Thresholds("80", "70");
        Click(c.set);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Rising(80)}, {Falling(70)}}));
        // Only the mode ticked: one SET of the mode alone.
        MarkSets();
        Click(c.ckRising);
        Click(c.ckFalling);
        Click(c.ckMode);
        Choose(form.Find<QComboBox>("cbxMode"), "fuzzy");
        Click(c.set);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{kWardane + ".3.0=2"}}));
    });
    RestoreThresholds();
    RawSet({{kWardane + ".3.0", VkSyntax::integer, "1"}});
}

// The switch refuses the lowered falling threshold: the rising one is not written below the old falling
// one, the settings after it are not sent, and no variable stays out of the later reads.
TEST_F(CpuProtectionAndSsl, ARefusedThresholdEndsTheWrite) {
    WithForm<TWardaneCtrlForm>("ProtectControl1Click", [&](TWardaneCtrlForm& form) {
        WardaneControls c(form);
        Click(form.Find<QPushButton>("btnCheckAll"));
        c.Thresholds("40", "21");
        Click(c.set);
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(SetsOf(sets), (Sets{{Falling(21)}}));
        EXPECT_NE(sets[0].status, "noError");
        EXPECT_EQ(TakePromptTexts().size(), 1u) << "the refusal";
        EXPECT_TRUE(NoneLeftOut(form.WardaneRequest->VarList));
        EXPECT_EQ(c.rising->text(), "80");
        EXPECT_EQ(c.falling->text(), "70");
        EXPECT_EQ(form.Find<QComboBox>("cbxAlarm")->currentText(), "enabled");
    });
}

TEST_F(CpuProtectionAndSsl, ThresholdsOutsideTwentyToHundredAreRefused) {
    const struct {
        const char* rising;
        const char* falling;
        const char* message;
    } cases[] = {{"19", "70", "Rising Threshold should between 20-100"},
                 {"101", "70", "Rising Threshold should between 20-100"},
                 {"x", "70", "Rising Threshold should between 20-100"},
                 {"80", "19", "Falling Threshold should between 20-100"}};
    WithForm<TWardaneCtrlForm>("ProtectControl1Click", [&](TWardaneCtrlForm& form) {
        WardaneControls c(form);
        Click(c.ckRising);
        Click(c.ckFalling);
        for (const auto& test : cases) {
            // Texts that never left their edits.
            c.rising->setText(test.rising);
            c.falling->setText(test.falling);
            form.btnSetClick();
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{test.message})
                << test.rising << "/" << test.falling;
        }
        EXPECT_TRUE(NewSets().empty());
    });
}

// A Set while a read runs marks and sends nothing; without a falling threshold read (the first read
// failed) the rising one goes first, and again nothing stays out of later reads.
TEST_F(CpuProtectionAndSsl, SetWhileReadingOrWithoutAFallingThresholdLeavesNothingOut) {
    SnmpDefaults.Timeout = 20; // one try of 200 ms
    SnmpDefaults.Retries = 0;
    switch_.Control({"--delay", "1500"});
    WithForm<TWardaneCtrlForm>("ProtectControl1Click", [&](TWardaneCtrlForm& form) {
        WardaneControls c(form);
        EXPECT_FALSE(form.StatusPanel0->text().isEmpty()) << "the failed read";
        EXPECT_TRUE(c.falling->text().isEmpty());
        // The switch answers in order: what is sent now waits behind the late answers still due, so
        // the reads and writes it answers wait long.
        switch_.Control({"--delay", "300"});
        form.WardaneRequest->Timeout = 500;
        form.WardaneRequest->Retries = 1;
        Click(c.ckRising);
        Click(c.ckFalling);
        QueueClick(c.set); // runs while the read below waits for its answer
        Click(c.refresh);
        EXPECT_TRUE(NewSets().empty());
        EXPECT_TRUE(NoneLeftOut(form.WardaneRequest->VarList));
        EXPECT_EQ(c.falling->text(), "70");

        switch_.Control({"--delay", "1500"});
        form.WardaneRequest->Timeout = 20;
        form.WardaneRequest->Retries = 0;
        Click(c.refresh); // fails: no falling threshold read
        switch_.Control({"--delay", "0"});
        form.WardaneRequest->Timeout = 500;
        form.WardaneRequest->Retries = 1;
        c.Thresholds("40", "30");
        Click(c.set);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Rising(40)}, {Falling(30)}}));
        EXPECT_TRUE(NoneLeftOut(form.WardaneRequest->VarList));
        EXPECT_EQ(c.rising->text(), "40");
        EXPECT_EQ(form.Find<QComboBox>("cbxMode")->currentText(), "strict");
        TakePromptTexts();
    });
    RestoreThresholds();
}

TEST_F(CpuProtectionAndSsl, CipherSuitesAreTheFourHighBitsOfOneOctet) {
    const std::array<const char*, 4> lists{"cbxciphersuites1", "cbxciphersuites2", "cbxciphersuites3",
                                           "cbxciphersuites4"};
    const struct {
        std::array<const char*, 4> states;
        std::string octet;
    } cases[] = {{{"enabled", "disabled", "enabled", "enabled"}, "B0"},
                 {{"enabled", "enabled", "enabled", "enabled"}, "F0"},
                 {{"disabled", "disabled", "disabled", "disabled"}, "00"}};
    WithForm<TSSLManagementForm>("SSLManagement1Click", [&](TSSLManagementForm& form) {
        ASSERT_TRUE(WaitIdle(form.SslRequest));
        // A0: the first and the third suite.
        const std::array<const char*, 4> read{"enabled", "disabled", "enabled", "disabled"};
        for (std::size_t k = 0; k < lists.size(); ++k) {
            EXPECT_EQ(form.Find<QComboBox>(lists[k])->currentText(), read[k]) << k;
        }
        for (const auto& test : cases) {
            MarkSets();
            for (std::size_t k = 0; k < lists.size(); ++k) {
                Choose(form.Find<QComboBox>(lists[k]), test.states[k]);
            }
            Click(form.Find<QPushButton>("btnSet"));
            EXPECT_EQ(SetsOf(NewSets()),
                      (Sets{{kSsl + ".1.0=3", kSsl + ".2.0=" + test.octet, kSsl + ".3.0=600"}}));
        }
    });
    RawSet({{kSsl + ".2.0", VkSyntax::octetstr, "A0"}});
}

// A value the switch holds but refuses to take back (a cache time-out of 0, below its range): the write
// sends it as read, and the refusal names the field the switch's error index points at, with the value
// written, in the box and the status line alike.
TEST_F(CpuProtectionAndSsl, ARefusalNamesTheFieldTheSwitchRefused) {
    ASSERT_EQ(switch_.Control({"--set", kSsl + ".3.0", "gauge32", "0"}), 0);
    WithForm<TSSLManagementForm>("SSLManagement1Click", [&](TSSLManagementForm& form) {
        ASSERT_TRUE(WaitIdle(form.SslRequest));
        EXPECT_EQ(form.Find<QLineEdit>("edtCacheTimeOut")->text(), "0");
        Click(form.Find<QPushButton>("btnSet"));
        ASSERT_TRUE(WaitIdle(form.SslRequest));
        const std::vector<SimSet> sets = NewSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(SetsOf(sets), (Sets{{kSsl + ".1.0=3", kSsl + ".2.0=A0", kSsl + ".3.0=0"}}));
        EXPECT_EQ(sets[0].status, "wrongValue");
        EXPECT_EQ(sets[0].index, 3);
        const std::string named = "The switch refused Cache Time Out (0).";
        const std::vector<std::string> prompts = TakePromptTexts();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_NE(prompts[0].find("Wrong Value!"), std::string::npos) << prompts[0];
        EXPECT_NE(prompts[0].find(named), std::string::npos) << prompts[0];
        EXPECT_NE(form.SslRequest->StatusText().toStdString().find(named), std::string::npos)
            << form.SslRequest->StatusText().toStdString();
    });
    switch_.Control({"--set", kSsl + ".3.0", "gauge32", "600"});
}

TEST_F(CpuProtectionAndSsl, CipherSuitesOfAnotherLengthLeaveTheListsEmpty) {
    ASSERT_EQ(switch_.Control({"--set", kSsl + ".2.0", "octets", "A000"}), 0);
    WithForm<TSSLManagementForm>("SSLManagement1Click", [&](TSSLManagementForm& form) {
        ASSERT_TRUE(WaitIdle(form.SslRequest));
        EXPECT_TRUE(form.Find<QComboBox>("cbxciphersuites1")->currentText().isEmpty());
        Click(form.Find<QPushButton>("btnSet"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Some items are empty."});
        EXPECT_EQ(form.focusWidget(), form.Find<QComboBox>("cbxciphersuites1")) << "the first empty item";
        EXPECT_TRUE(NewSets().empty());
    });
    switch_.Control({"--set", kSsl + ".2.0", "octets", "A0"});
}

} // namespace
