// The generic editor against an agent that does not have the switch's objects (a plain SNMP agent
// without the switch's own MIB), in SNMP v1 and v2c, and against one that has them but drops writes or
// stops answering: what the user reads when the editor is read and when Set is pressed, and what the
// agent received. Every failure names the switch; an object the switch does not have is never written,
// typed over or not, and the write says so naming the field.

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "snmp/snmpsession.h"
#include "snmp/vkexpression.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/testsession.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"
#include "tests/snmp/scriptedagent.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

#include <QLineEdit>

namespace {

// Time-outs of one try, in units of 10 ms: a request the agent answers waits long enough for a machine
// under load; a write the agent drops ends soon.
constexpr int32_t kAnsweredTimeout = 500;
constexpr int32_t kUnansweredTimeout = 20;

// The Time Zone of the editor's group (System Time), its one writable variable.
constexpr const char* kTimeZoneOid = "1.3.6.1.4.1.77413.12.10.10.4.0";
constexpr int kTimeZoneRow = 3;

// An agent without the switch's objects: a v2c GET is answered noSuchObject for each, a v1 GET or SET
// noSuchName, a v2c SET noCreation; with `hasObjects` it answers a GET with values instead (the Time
// Zone 540) and takes a SET. With `answersWrites` false it drops every SET without a word, and once
// stopped it drops everything. It keeps what it received: "GET", or "SET <oid>=<value>" for an integer.
class EditorAgent {
public:
    EditorAgent(bool answersWrites, bool hasObjects)
        : server_([this, answersWrites, hasObjects](const agent::Request& request, int) {
              Note(request);
              agent::Reply reply;
              if (stopped_ || (request.type == agent::kSet && !answersWrites)) {
                  reply.silent = true;
              } else if (hasObjects) {
                  for (const agent::Binding& asked : request.bindings) {
                      reply.bindings.push_back(request.type == agent::kSet ? asked
                                               : agent::OidText(asked.oid) == kTimeZoneOid
                                                   ? agent::IntegerValue(asked.oid, 540)
                                                   : agent::OctetsValue(asked.oid, "2024-3-12 12:30:15"));
                  }
              } else if (request.version == 0 || request.type == agent::kSet) {
                  reply.errorStatus = request.version == 0 ? 2 : 11; // noSuchName, noCreation
                  reply.errorIndex = 1;
                  reply.bindings = request.bindings;
              } else {
                  for (const agent::Binding& asked : request.bindings) {
                      reply.bindings.push_back(agent::ExceptionValue(asked.oid, agent::kNoSuchObject));
                  }
              }
              return reply;
          }) {}

    uint16_t Port() const { return server_.Port(); }
    void Stop() { stopped_ = true; }
    std::vector<std::string> Received() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }

private:
    void Note(const agent::Request& request) {
        std::string text = request.type == agent::kSet ? "SET" : "GET";
        if (request.type == agent::kSet) {
            for (const agent::Binding& binding : request.bindings) {
                int64_t value = binding.content.empty() || (binding.content[0] & 0x80) == 0 ? 0 : -1;
                for (char octet : binding.content) {
                    value = value * 256 + static_cast<uint8_t>(octet);
                }
                text += " " + agent::OidText(binding.oid) + "=" + std::to_string(value);
            }
        }
        std::lock_guard<std::mutex> lock(mutex_);
        received_.push_back(text);
    }

    std::mutex mutex_;
    std::vector<std::string> received_;
    std::atomic<bool> stopped_ = false;
    agent::ScriptedAgent server_;
};

class EditorAgentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { OpenTestSessionOnce(); }
    void SetUp() override { TestPrompt().shown.clear(); }
};

TEST_F(EditorAgentTest, SetSaysWhatBecameOfTheWriteAndNamesTheSwitch) {
    const std::string lacks = "Get: The switch at 127.0.0.1:PORT does not have these objects (it answered "
                              "noSuchObject or noSuchInstance for each). Check the address and the port, and "
                              "that the switch's firmware has this feature.";
    const std::string lacksV1 = "Get: The switch at 127.0.0.1:PORT does not have these objects (it answered "
                                "noSuchName for each). Check the address and the port, and that the switch's "
                                "firmware has this feature.";
    // An object the switch lacks: the write says it in the status line and in a box alike, whatever
    // the field shows, and sends nothing.
    const std::string nothing = "Nothing was written to the switch at 127.0.0.1:PORT: the switch does not "
                                "have the object of Time Zone (-779-839): its read answered "
                                "noSuchObject or noSuchInstance, and an object it does not have is never "
                                "written; check that its firmware has this feature.";
    const std::string nothingV1 = ReplaceAllText(nothing, "noSuchObject or noSuchInstance", "noSuchName");
    struct Case {
        const char* name;
        int version;
        bool answersWrites;
        bool hasObjects;
        const char* typed;      // the Time Zone typed before Set; null: left as read
        std::string readStatus; // the status line after the first read
        QString shown;          // what the Time Zone shows after the read
        std::string setStatus;  // the status line after Set, "" for none
        std::string box;        // the message box Set shows, "" for none
        std::vector<std::string> received;
        bool stopsAfterRead = false; // the agent answers nothing once the editor has been read
    };
    const std::string timedOut =
        "(SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:PORT) The switch "
        "may have applied the change all the same.";
    const std::string set60 = std::string("SET ") + kTimeZoneOid + "=60";
    // An SNMPv1 agent names one variable it lacks per answer: the read asks again without it until
    // none of the group's four is left.
    const std::vector<std::string> v1Reads = {"GET", "GET", "GET", "GET"};
    const std::vector<Case> cases = {
        {"v2c, untouched",
         1,
         true,
         false,
         nullptr,
         lacks,
         "(noSuchObject)",
         "Set: " + nothing,
         nothing,
         {"GET"}},
        {"v2c, a value typed",
         1,
         true,
         false,
         "60",
         lacks,
         "(noSuchObject)",
         "Set: " + nothing,
         nothing,
         {"GET"}},
        {"v2c, a value typed, writes dropped",
         1,
         false,
         false,
         "60",
         lacks,
         "(noSuchObject)",
         "Set: " + nothing,
         nothing,
         {"GET"}},
        {"v1, untouched", 0, true, false, nullptr, lacksV1, "(noSuchName)", "Set: " + nothingV1, nothingV1,
         v1Reads},
        {"v1, a value typed", 0, true, false, "60", lacksV1, "(noSuchName)", "Set: " + nothingV1, nothingV1,
         v1Reads},
        // The write's box says the time-out alone; the read after it, answered, keeps the write's words
        // and tells that the switch dropped the write.
        {"v2c, a value typed, the write unanswered",
         1,
         false,
         true,
         "60",
         "Get: Ok!",
         "540",
         "Set: " + timedOut + UnansweredWriteHint("127.0.0.1:PORT"),
         timedOut,
         {"GET", set60, set60, "GET"}},
        // A switch that has stopped: the read after the write times out as well, and says so after the
        // write's own line, and nothing points to the write community.
        {"v2c, a value typed, the switch stopped",
         1,
         true,
         true,
         "60",
         "Get: Ok!",
         "540",
         "Set: " + timedOut + " Get: (SNMPClass) SNMP request timed out! (the switch at 127.0.0.1:PORT)",
         timedOut,
         {"GET", set60, set60, "GET", "GET"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorAgent lacking(c.answersWrites, c.hasObjects);
        SnmpDefaults = StartDefaults();
        SnmpDefaults.Device.Address = "127.0.0.1";
        SnmpDefaults.Device.Port = lacking.Port();
        SnmpDefaults.Security.Version = static_cast<uint8_t>(c.version);
        SnmpDefaults.Timeout = kAnsweredTimeout;
        SnmpDefaults.Retries = 1;

        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(arrays::kTimeZone, SVT_SV);
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        d.form->show();
        ASSERT_TRUE(
            WaitUntil([&] { return StatusOf(panel).startsWith("Get:") && request->Busy == 0; }, 20000));
        EXPECT_EQ(WithoutTime(StatusOf(panel)), WithPort(c.readStatus, lacking.Port()));
        QLineEdit* timeZone = EditOf(panel->Editor, kTimeZoneRow);
        EXPECT_EQ(timeZone->text(), c.shown);
        EXPECT_EQ(panel->Buttons->SetCheckedButton->text(), "Set");

        if (c.typed != nullptr) {
            Type(timeZone, c.typed);
        }
        panel->MsgPanel->MsgBar->clearMessage();
        TakePromptTexts();
        if (c.stopsAfterRead) {
            // Nothing is answered any more: every request waits briefly.
            lacking.Stop();
            request->Timeout = kUnansweredTimeout;
        } else if (!c.answersWrites) {
            // The write's copies wait briefly; the box that reports them comes before the switch is read
            // again, and that read waits as long as any the agent answers.
            request->Timeout = kUnansweredTimeout;
            TestPrompt().whileShown = [request] { request->Timeout = kAnsweredTimeout; };
        }
        Click(panel->Buttons->SetCheckedButton);
        TestPrompt().whileShown = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return request->Busy == 0; }, 20000));

        EXPECT_EQ(TakePromptTexts(), c.box.empty()
                                         ? std::vector<std::string>{}
                                         : std::vector<std::string>{WithPort(c.box, lacking.Port())});
        EXPECT_EQ(WithoutTimes(StatusOf(panel)), WithPort(c.setStatus, lacking.Port()));
        EXPECT_EQ(lacking.Received(), c.received);
    }
}

} // namespace
