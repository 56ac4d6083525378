// An SNMPv3 switch whose engine ID changed (a switch replaced, or reset to its factory settings) answers
// the next request, sent to the engine ID the program knew, with a report that it did not process it.
// The program learns the new engine and sends the request once more: a write reaches the new switch once
// and is told as written, asynchronously and blocking alike.

#include "snmp/mibvardef.h"
#include "snmp/snmpsession.h"
#include "snmp/vkhexform.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/simswitch.h"
#include "tests/common/statustext.h"
#include "tests/common/switchtest.h"
#include "tests/common/waitfor.h"
#include "tests/snmp/udprelay.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

namespace {

const MibVarDef kContact[] = {
    {"1.3.6.1.2.1.1.4", "Contact", VkSyntax::displaystr, VkAccess::readwrite},
    {},
};

// A simulated switch of the test's own, started in a new folder (so with an engine ID of its own) and
// stopped at the end.
class NewSwitch {
public:
    NewSwitch() : switch_(SimSwitch::At(FreeUdpPort(), folder_.path().toStdString() + "/switch")) {
        started_ =
            switch_.Control({"--model", "28", "--port", std::to_string(switch_.Port()), "--daemon"}) == 0;
    }
    ~NewSwitch() {
        if (started_) {
            switch_.Control({"--stop"});
        }
    }
    NewSwitch(const NewSwitch&) = delete;
    NewSwitch& operator=(const NewSwitch&) = delete;

    bool Started() const { return started_; }
    const SimSwitch& Switch() const { return switch_; }

private:
    QTemporaryDir folder_;
    SimSwitch switch_;
    bool started_ = false;
};

class EngineChange : public SwitchTest {
protected:
    // The session defaults aimed at the address, as a v3 user with SHA and DES (authPriv).
    static void AimV3(uint16_t port) {
        SnmpDefaults.Device.Port = port;
        VkSNMPSecurity& security = SnmpDefaults.Security;
        security.Version = 3;
        security.SecurityModel = 3;
        security.SecurityLevel = 3;
        security.SecurityName = "shadesuser";
        security.AuthProtocol = 3;
        security.PrivProtocol = 2;
        security.AuthPassword = "authpass123";
        security.PrivPassword = "privpass123";
    }

    // Writes the contact as a dialog does; the status line it ends with.
    std::string WriteContact(const std::string& contact, bool blocking) {
        QLineEdit edit(&window_);
        VkSNMPRequest2Edits request(&window_);
        request.VarList = VkSNMPVarList(kContact, SVT_SV, 0);
        request.BindLabel(0, &edit);
        request.SetStatusPanel(&status_);
        request.Asynchronous = blocking ? 0 : 1;
        edit.setText(QString::fromStdString(contact));
        request.Set(false, true);
        EXPECT_TRUE(WaitUntil([&] { return request.Busy == 0; }, 20000));
        return WithoutTime(status_.text());
    }

    QWidget window_;
    QLabel status_{&window_};
};

TEST_F(EngineChange, AV3WriteAfterTheSwitchsEngineIdChangedReachesItOnce) {
    const SimSwitch& old = switch_;
    const NewSwitch replacement;
    ASSERT_TRUE(replacement.Started());
    SwappableRelay address(old.Port());
    AimV3(address.Port());
    EXPECT_EQ(WriteContact("before the change", false), "Set: Ok!") << "the old switch's engine is learnt";

    // Asynchronously to the replacement, whose engine the program has never met; then blocking to the old
    // switch again, whose engine and user the program still knows.
    const struct {
        const SimSwitch* to;
        bool blocking;
        const char* contact;
    } changes[] = {
        {&replacement.Switch(), false, "after a replacement"},
        {&old, true, "after another change"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.contact);
        const std::size_t mark = change.to->SetCount();
        address.SwapTo(change.to->Port());
        EXPECT_EQ(WriteContact(change.contact, change.blocking), "Set: Ok!");
        EXPECT_TRUE(TakePromptTexts().empty());
        EXPECT_EQ(Written(change.to->SetsSince(mark)),
                  std::vector<std::string>{"1.3.6.1.2.1.1.4.0=" + OctetsToHex(change.contact)})
            << "written once";
    }
}

} // namespace
