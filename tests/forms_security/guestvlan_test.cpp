// The guest VLAN dialogs against the simulated switch: the 802.1X guest VLAN and MAC-based access
// control, which write the name only when it is not the one the switch holds (MAC-based access control
// refuses another name), and the compound authentication guest VLAN table, whose Add creates the row
// before it writes the ports.

#include "forms/security/guestvlanforms.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/common/steptelling.h"
#include "tests/forms_security/securitytest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kDot1x = "1.3.6.1.4.1.77413.12.30.1";
const std::string kCompound = "1.3.6.1.4.1.77413.12.3.11.2.1";
const std::string kGuestMacTable = "1.3.6.1.4.1.77413.12.35.1";

std::string Scalar(const std::string& group, int n) {
    return group + "." + std::to_string(n) + ".0";
}

class GuestVlans : public SecurityDialogTest {
protected:
    // What a write answered only after it was sent again says.
    std::string SentTwice() const {
        return "No answer came from the switch at 127.0.0.1:" + std::to_string(switch_.Port()) +
               " in time, so the SET was sent again; it was then answered, and the switch "
               "may have applied the change twice.";
    }
    static void HeldName(const std::string& group, const char* name) {
        RawSet({{Scalar(group, group == kDot1x ? 1 : 4), VkSyntax::octetstr, OctetsToHex(name)}});
    }
};

TEST_F(GuestVlans, Dot1xWritesTheNameOnlyWhenItIsNotTheOneHeld) {
    const struct {
        const char* held;
        const char* typed;
        bool nameSent;
    } cases[] = {{"guest", "guest", false}, {"guest", "other", true}, {"", "fresh", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.held) + " / " + test.typed);
        HeldName(kDot1x, test.held);
        RawSet({{Scalar(kDot1x, 2), VkSyntax::octetstr, "0C00000000000000"}});
        MarkSets();
        WithForm<TGuestVlanForm>("GuestVLAN1Click", [&](TGuestVlanForm& form) {
            auto* name = form.Find<QLineEdit>("edtName");
            auto* ports = form.Find<TStackingPortUitForm>("GuestVlanPorts");
            EXPECT_EQ(name->text(), test.held);
            EXPECT_EQ(TickedPorts(ports), (std::vector<int>{5, 6}));
            name->clear();
            Type(name, test.typed);
            TickPorts(ports, {5, 6, 7});
            Click(form.Find<QPushButton>("SetBtn"));
            std::vector<std::string> expected;
            if (test.nameSent) {
                expected.push_back(Scalar(kDot1x, 1) + "=" + OctetsToHex(test.typed));
            }
            expected.push_back(Scalar(kDot1x, 2) + "=0E00000000000000");
            EXPECT_EQ(SetsOf(NewSets()), Sets{expected});
            EXPECT_EQ(form.Find<QLineEdit>("Edit1")->text(), test.nameSent ? test.typed : test.held)
                << "read again";
        });
    }
    HeldName(kDot1x, "guest");
    RawSet({{Scalar(kDot1x, 2), VkSyntax::octetstr, "0C00000000000000"}});
}

TEST_F(GuestVlans, Dot1xDeleteStartsTheDeletionAndReadsAgain) {
    WithForm<TGuestVlanForm>("GuestVLAN1Click", [&](TGuestVlanForm& form) {
        HeldName(kDot1x, "renamed");
        MarkSets();
        Click(form.Find<QPushButton>("DelBtn"));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Scalar(kDot1x, 3) + "=2"}}));
        EXPECT_EQ(form.Find<QLineEdit>("edtName")->text(), "renamed");
        EXPECT_EQ(form.Find<QLineEdit>("Edit1")->text(), "renamed");
    });
    HeldName(kDot1x, "guest");
    RawSet({{Scalar(kDot1x, 3), VkSyntax::integer, "1"}});
}

// A Delete that the switch answers only after the SET went out again (a switch slow to answer: no answer
// within the time-out, the copy sent again, both applied) is told in a box and in the status line, not
// left to the read after it, whose "Get: Ok!" would say nothing of it.
TEST_F(GuestVlans, ADeleteAnsweredOnlyAfterItWasSentAgainIsToldAsPossiblyAppliedTwice) {
    const auto deleteSlowly = [this](TFeatureForm& form, FeatureRequest* request, const std::string& state) {
        MarkSets();
        // A SET takes the switch two answers of 1.5 s: the dialog sends it again after 2 s and takes the
        // answer to the first copy at 3 s, 1 s before it would give up at 4 s. Margins of a second either
        // way, so that a busy machine's late timers change neither which copy is answered first nor
        // whether the copy is sent again at all.
        switch_.Control({"--delay", "1500"});
        request->Timeout = 200;
        TakePromptTexts();
        Click(form.Find<QPushButton>("DelBtn"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{SentTwice()});
        ASSERT_TRUE(WaitUntil([&] { return NewSets().size() == 2; }, 10000));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{state + "=2"}, {state + "=2"}}))
            << "both copies reached the switch";
        switch_.Control({"--delay", "0"});
    };
    WithForm<TGuestVlanForm>("GuestVLAN1Click", [&](TGuestVlanForm& form) {
        deleteSlowly(form, form.DeleteRequest, Scalar(kDot1x, 3));
    });
    RawSet({{Scalar(kDot1x, 3), VkSyntax::integer, "1"}});
    WithForm<TMBAControlForm>("ControlTable2Click", [&](TMBAControlForm& form) {
        deleteSlowly(form, form.DeleteRequest, Scalar(kGuestMacTable, 7));
    });
    RawSet({{Scalar(kGuestMacTable, 7), VkSyntax::integer, "1"}});
}

// On a switch answering every request in 1.5 s, Delete: the box says that the switch may have applied
// the change twice, and after its OK the status line keeps saying so through the reads that follow (the
// dialog reads its requests again), until the user's next press.
TEST_F(GuestVlans, ADeleteSentTwiceStaysToldInTheStatusLineThroughTheReadsAfterIt) {
    WithForm<TGuestVlanForm>("GuestVLAN1Click", [&](TGuestVlanForm& form) {
        MarkSets();
        TakePromptTexts();
        switch_.Control({"--delay", "1500"});
        // A SET takes the switch two answers of 1.5 s: the dialog sends it again after 2 s and takes the
        // answer to the first copy at 3 s, a second before it would give up. (With the dialog's own 3 s,
        // the answer and the time-out fell due together, and a busy machine saw either first.)
        form.DeleteRequest->Timeout = 200;
        Click(form.Find<QPushButton>("DelBtn"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{SentTwice()});
        ASSERT_TRUE(WaitUntil(
            [&] {
                return NewSets().size() == 2 && form.ConfiguredNameRequest->Busy == 0 &&
                       form.GuestVlanRequest->Busy == 0 && form.DeleteRequest->Busy == 0;
            },
            15000));
        switch_.Control({"--delay", "0"});
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{Scalar(kDot1x, 3) + "=2"}, {Scalar(kDot1x, 3) + "=2"}}));
        const std::string status = form.StatusLine.Text().toStdString();
        EXPECT_EQ(status.rfind("Set: Ok! " + SentTwice(), 0), 0u) << status;
    });
    RawSet({{Scalar(kDot1x, 3), VkSyntax::integer, "1"}});
}

TEST_F(GuestVlans, CompoundAddCreatesTheRowThenWritesItsPorts) {
    WithForm<TMultpAuthGuestVlanForm>("GuestVLANTable1Click", [&](TMultpAuthGuestVlanForm& form) {
        auto* list = form.Find<ReportListView>("ListView1");
        auto* vid = form.Find<QLineEdit>("VIDEdit");
        auto* ports = form.Find<TStackingPortUitForm>("GuestVlanPorts");
        auto* add = form.Find<QPushButton>("ADDButton");
        Type(vid, "30");
        TickPorts(ports, {1, 2});
        Click(add);
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kCompound, 3, "30") + "=4"},
                                           {ColumnOid(kCompound, 2, "30") + "=C000000000000000"}}));
        EXPECT_EQ(form.Find<QLabel>("txt1")->text(), "3");

        // A VLAN that exists already: its create is refused and its ports stay as they are.
        MarkSets();
        Type(vid, "10");
        TickPorts(ports, {7});
        Click(add);
        const std::vector<SimSet> refused = NewSets();
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(SetsOf(refused), (Sets{{ColumnOid(kCompound, 3, "10") + "=4"}}));
        EXPECT_NE(refused[0].status, "noError");
        EXPECT_EQ(TakePromptTexts().size(), 1u);
        ASSERT_TRUE(ClickRowOf(list, "10"));
        EXPECT_EQ(TickedPorts(ports), (std::vector<int>{1, 2}));

        // Beside the rows: a new entry, the VLAN ID open for input.
        ClickEmptyPart(list);
        EXPECT_TRUE(vid->isEnabled());
        EXPECT_TRUE(vid->text().isEmpty());
        EXPECT_TRUE(add->isEnabled());
        EXPECT_TRUE(TickedPorts(ports).empty());

        // Edit writes the ports alone and the table is read again.
        MarkSets();
        ASSERT_TRUE(ClickRowOf(list, "30"));
        TickPorts(ports, {5});
        Click(form.Find<QPushButton>("SetBtn"));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kCompound, 2, "30") + "=0800000000000000"}}));
        ASSERT_TRUE(ClickRowOf(list, "30"));
        EXPECT_EQ(TickedPorts(ports), std::vector<int>{5});
        EXPECT_EQ(list->ItemText(list->SelectedRow(), 1), "0800000000000000");

        MarkSets();
        Click(form.Find<QPushButton>("DelBtn"));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{ColumnOid(kCompound, 3, "30") + "=6"}}));
        EXPECT_FALSE(ClickRowOf(list, "30"));
    });
}

TEST_F(GuestVlans, MacAccessControlKeepsTheNameTheSwitchHolds) {
    const std::vector<std::string> settings{
        Scalar(kGuestMacTable, 1) + "=2", Scalar(kGuestMacTable, 2) + "=1",
        Scalar(kGuestMacTable, 3) + "=" + OctetsToHex("macpass"), Scalar(kGuestMacTable, 8) + "=1"};
    const std::string ports = Scalar(kGuestMacTable, 5) + "=0300000000000000";
    const struct {
        const char* held;
        const char* typed;
        Sets sent;
        std::vector<std::string> prompts;
    } cases[] = {
        {"macguest", "macguest", {settings, {ports}}, {}},
        {"macguest", "other", {settings}, {"Can't change the VLAN name,delete previous name first!"}},
        // Neither name: no guest VLAN object is written, and no empty SET is sent.
        {"", "", {settings}, {}},
        {"", "fresh", {settings, {Scalar(kGuestMacTable, 4) + "=" + OctetsToHex("fresh"), ports}}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.held) + " / " + test.typed);
        HeldName(kGuestMacTable, test.held);
        MarkSets();
        WithForm<TMBAControlForm>("ControlTable2Click", [&](TMBAControlForm& form) {
            auto* name = form.Find<QLineEdit>("edtName");
            EXPECT_EQ(name->text(), test.held);
            name->clear();
            Type(name, test.typed);
            Click(form.Find<QPushButton>("SetBtn"));
            EXPECT_EQ(SetsOf(NewSets()), test.sent);
            EXPECT_EQ(TakePromptTexts(), test.prompts);
        });
    }
    HeldName(kGuestMacTable, "macguest");
}

// Add creates the row, then writes its ports: the ports' SET refused, or its answer lost, is told as the
// second step, the create named as taken, and the table is read again.
TEST_F(GuestVlans, CompoundAddTellsAPortsSetThatFailsAfterTheCreate) {
    const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
    const std::vector<std::string> create{ColumnOid(kCompound, 3, "30") + "=4"};
    const std::vector<std::string> ports{ColumnOid(kCompound, 2, "30") + "=C000000000000000"};
    for (bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "answer lost" : "refused");
        MarkSets();
        WithForm<TMultpAuthGuestVlanForm>("GuestVLANTable1Click", [&](TMultpAuthGuestVlanForm& form) {
            FeatureRequest* request = form.GuestVlanRequest;
            ASSERT_TRUE(WaitIdle(request));
            lost ? LoseAnswerToSet(switch_, {request}, 2) : RefuseSet(switch_, {request}, 2);
            Type(form.Find<QLineEdit>("VIDEdit"), "30");
            TickPorts(form.Find<TStackingPortUitForm>("GuestVlanPorts"), {1, 2});
            Click(form.Find<QPushButton>("ADDButton"));
            // A copy sent again may reach the switch's log after the answer to the first.
            const Sets sent = lost ? Sets{create, ports, ports} : Sets{create, ports};
            ASSERT_TRUE(
                WaitUntil([&] { return request->Busy == 0 && NewSets().size() >= sent.size(); }, 8000));
            EXPECT_EQ(SetsOf(NewSets()), sent);
            const std::string box = StoppedAtStepText(device, lost, "Row Status", "Guest VLAN Ports",
                                                      "Guest VLAN Ports (C000000000000000)");
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{box});
            ExpectStoppedAtStepStatus(form.StatusPanel0->text().toStdString(), box, lost);
            EXPECT_TRUE(ClickRowOf(form.Find<ReportListView>("ListView1"), "30")) << "read again";
        });
        RawSet({{ColumnOid(kCompound, 3, "30"), VkSyntax::integer, "6"}});
    }
}

// Set sends the settings, then the guest VLAN's ports: two SETs told as the steps of one write. A SET
// that fails names what the switch took before it and what was not sent; a second SET whose answer is
// lost or late names the first as taken and never suggests the write community, which the switch took
// with the first; a settings SET refused sends nothing of the guest VLAN.
TEST_F(GuestVlans, MacAccessControlTellsItsTwoSetsAsStepsOfOneWrite) {
    const std::string device = "127.0.0.1:" + std::to_string(switch_.Port());
    const std::vector<std::string> settings{
        Scalar(kGuestMacTable, 1) + "=2", Scalar(kGuestMacTable, 2) + "=1",
        Scalar(kGuestMacTable, 3) + "=" + OctetsToHex("macpass"), Scalar(kGuestMacTable, 8) + "=1"};
    const std::vector<std::string> ports{Scalar(kGuestMacTable, 5) + "=0300000000000000"};
    const std::string settingsStep = "State, Method, Password, Clear All Action";
    const std::string portsStep = "Guest VLAN Ports";
    // Each refusal names the first binding of the SET refused, with the value written.
    const std::string refused = "(SNMP) Cannot create/set variable, Wrong Value! (the switch at " + device +
                                ") The switch refused State (enabled).";
    const std::string portsRefused = "Guest VLAN Ports (0300000000000000)";
    enum class Fault { FirstRefused, SecondRefused, SecondLost, SecondLate };
    const struct {
        const char* name;
        Fault fault;
        Sets sent;
        // The box, and how the status line starts once all has settled.
        std::vector<std::string> prompts;
        std::string status;
    } cases[] = {
        {"first refused",
         Fault::FirstRefused,
         {settings},
         {refused + " Not taken: " + settingsStep + ". The rest of the write was not sent to the switch at " +
          device + ": " + portsStep + "."},
         "Set: " + refused},
        {"second refused",
         Fault::SecondRefused,
         {settings, ports},
         {StoppedAtStepText(device, false, settingsStep, portsStep, portsRefused)},
         "Set: " + StoppedAtStepText(device, false, settingsStep, portsStep, portsRefused)},
        {"second answer lost",
         Fault::SecondLost,
         {settings, ports, ports},
         {StoppedAtStepText(device, true, settingsStep, portsStep, portsRefused)},
         "Set: " + StoppedAtStepText(device, true, settingsStep, portsStep, portsRefused)},
        {"second answered after it was sent again",
         Fault::SecondLate,
         {settings, ports, ports},
         {"No answer came from the switch at " + device + " in time, so the SET of " + portsStep +
          " was sent again; it was then answered, and the switch may have applied the change twice."},
         "Set: Ok! No answer came from the switch at " + device + " in time, so the SET of " + portsStep},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        MarkSets();
        WithForm<TMBAControlForm>("ControlTable2Click", [&](TMBAControlForm& form) {
            ASSERT_TRUE(WaitIdle(form.SettingsRequest));
            FeatureRequest& guest = *form.GuestVlanRequest;
            switch (test.fault) {
            case Fault::FirstRefused:
            case Fault::SecondRefused:
                RefuseSet(switch_, {form.SettingsRequest, &guest}, test.fault == Fault::FirstRefused ? 1 : 2);
                break;
            case Fault::SecondLost:
                LoseAnswerToSet(switch_, {&guest}, 1);
                break;
            case Fault::SecondLate:
                // Sent again after a second, the first copy answered half a second later, half a second
                // before the copy would have been given up.
                guest.Timeout = 100;
                guest.Retries = 1;
                guest.WriteHook = [this](VkSNMPVarList&) {
                    ASSERT_EQ(switch_.Control({"--hold-sets", "1", "1500"}), 0);
                };
                break;
            }
            Click(form.Find<QPushButton>("SetBtn"));
            // A copy sent again may reach the switch's log after the answer to the first.
            ASSERT_TRUE(WaitUntil(
                [&] {
                    return guest.Busy == 0 && form.SettingsRequest->Busy == 0 &&
                           NewSets().size() >= test.sent.size();
                },
                8000));
            EXPECT_EQ(SetsOf(NewSets()), test.sent);
            EXPECT_EQ(TakePromptTexts(), test.prompts);
            const std::string status = form.StatusPanel0->text().toStdString();
            EXPECT_EQ(status.rfind(test.status, 0), 0u) << status;
            EXPECT_EQ(status.find("may not take the write community"), std::string::npos) << status;
        });
    }
}

// Refresh shows the guest VLAN first, then its delete state, the name the switch holds and the settings
// last: the order in which what the switch now holds reaches the dialog's controls.
TEST_F(GuestVlans, MacAccessControlRefreshReadsTheGuestVlanFirstAndTheSettingsLast) {
    WithForm<TMBAControlForm>("ControlTable2Click", [&](TMBAControlForm& form) {
        for (FeatureRequest* request :
             {form.ConfiguredNameRequest, form.SettingsRequest, form.GuestVlanRequest, form.DeleteRequest}) {
            ASSERT_TRUE(WaitIdle(request));
        }
        ASSERT_TRUE(RawSet({{Scalar(kGuestMacTable, 3), VkSyntax::octetstr, OctetsToHex("newpass")},
                            {Scalar(kGuestMacTable, 4), VkSyntax::octetstr, OctetsToHex("newguest")},
                            {Scalar(kGuestMacTable, 7), VkSyntax::integer, "2"}}));
        std::vector<std::string> shown;
        const auto record = [&shown](const char* what) {
            return [&shown, what] {
                if (shown.empty() || shown.back() != what) {
                    shown.emplace_back(what);
                }
            };
        };
        QObject::connect(form.Find<QLineEdit>("edtName"), &QLineEdit::textChanged, &form,
                         record("guest VLAN"));
        QObject::connect(form.Find<QComboBox>("cbxDel"), &QComboBox::currentIndexChanged, &form,
                         record("delete"));
        QObject::connect(form.Find<QLineEdit>("Edit1"), &QLineEdit::textChanged, &form, record("held name"));
        QObject::connect(form.Find<QLineEdit>("edtPassWord"), &QLineEdit::textChanged, &form,
                         record("settings"));
        Click(form.Find<QPushButton>("BT_Get"));
        EXPECT_EQ(shown, (std::vector<std::string>{"guest VLAN", "delete", "held name", "settings"}));
        EXPECT_EQ(form.Find<QLineEdit>("edtName")->text(), "newguest");
        EXPECT_EQ(form.Find<QLineEdit>("edtPassWord")->text(), "newpass");
    });
    RawSet({{Scalar(kGuestMacTable, 3), VkSyntax::octetstr, OctetsToHex("macpass")},
            {Scalar(kGuestMacTable, 7), VkSyntax::integer, "1"}});
    HeldName(kGuestMacTable, "macguest");
}

} // namespace
