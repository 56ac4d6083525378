// The clock and the time ranges against the simulated switch: the time capacity and the clock shown and
// set; a range's week days from the boxes and back, Add's checks, and Delete
// writing the status alone.

#include "forms/routing/currenttimeform.h"
#include "forms/routing/timerangeform.h"
#include "platform/reportlistview.h"
#include "snmp/snmpsession.h"
#include "snmp/vkexpression.h"
#include "snmp/vkhexform.h"
#include "tests/common/statustext.h"
#include "tests/forms_routing/routingtest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

const std::string kClock = "1.3.6.1.4.1.77413.12.10.2.0";

std::string RangeColumn(int column, const std::string& name) {
    return "1.3.6.1.4.1.77413.12.50.3.1.1." + std::to_string(column) + "." + TextIndex(name);
}

class TimeDialogs : public RoutingDialogTest {};

TEST_F(TimeDialogs, TheClockWithItsTimeSourcesIsShownAndSet) {
    WithForm<TCurrentTimeForm>("Time1Click", [&](TCurrentTimeForm& form) {
        ASSERT_TRUE(WaitIdle(form.ClockRequest));
        EXPECT_EQ(form.Find<QLineEdit>("timecapacityEdit")->text(),
                  " systemTime,SNTP,SummerTime,realTimeClock");
        auto* clock = form.Find<QLineEdit>("currentclockEdit");
        EXPECT_EQ(clock->text(), "2024-3-12,12:30:15.0");
        EXPECT_EQ(form.Find<QComboBox>("cbxReset")->currentText(), "false");
        EXPECT_FALSE(form.Find<QComboBox>("cbxReset")->isEnabled());

        Type(clock, "");
        Click(form.Find<QPushButton>("SetButton"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"The Current Edit should not be empty!"});
        EXPECT_TRUE(NewSets().empty());

        Type(clock, "2024-3-13,8:05:00.0");
        Click(form.Find<QPushButton>("SetButton"));
        const std::vector<std::string> written = Written(NewSets());
        ASSERT_EQ(written.size(), 1u); // the clock is the only writable variable
        EXPECT_EQ(written[0].rfind(kClock + "=07E8030D080500", 0), 0u) << written[0];
    });
    RawSet({{kClock, VkSyntax::octetstr, "07E8030C0C1E0F00"}});
}

// A switch without the clock's object (its instance removed): the clock shows what the read found,
// and Set sends nothing, typed over or not, saying in the status line and a box alike that the switch
// lacks it, with the field named; in SNMPv1 as in SNMPv2c.
TEST_F(TimeDialogs, AClockTheSwitchLacksIsNeverWrittenAndTheFieldIsNamed) {
    const std::string said = "Nothing was written to the switch at 127.0.0.1:PORT: the switch does not have "
                             "the object of Current Clock (e.g.:  2007-5-26,15:30:15.0): its read answered "
                             "ANSWER, and an object it does not have is never written; check that its "
                             "firmware has this feature.";
    struct Case {
        const char* name;
        int version;
        const char* typed; // null: the clock left as read
        std::string answer;
    };
    const std::vector<Case> cases = {
        {"v2c, untouched", 1, nullptr, "noSuchObject or noSuchInstance"},
        {"v2c, typed over", 1, "2024-3-13,8:05:00.0", "noSuchObject or noSuchInstance"},
        {"v1, untouched", 0, nullptr, "noSuchName"},
        {"v1, typed over", 0, "2024-3-13,8:05:00.0", "noSuchName"},
    };
    ASSERT_EQ(switch_.Control({"--unset", kClock}), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SnmpDefaults.Security.Version = static_cast<uint8_t>(c.version);
        WithForm<TCurrentTimeForm>("Time1Click", [&](TCurrentTimeForm& form) {
            ASSERT_TRUE(WaitIdle(form.ClockRequest));
            EXPECT_EQ(WithoutTime(form.StatusLine.Text()), "Get: Ok!") << "the rest was read";
            EXPECT_EQ(form.Find<QLineEdit>("timecapacityEdit")->text(),
                      " systemTime,SNTP,SummerTime,realTimeClock");
            auto* clock = form.Find<QLineEdit>("currentclockEdit");
            EXPECT_TRUE(clock->text().startsWith("(noSuch")) << clock->text().toStdString();
            if (c.typed != nullptr) {
                Type(clock, c.typed);
            }
            TakePromptTexts();
            Click(form.Find<QPushButton>("SetButton"));
            const std::string message = WithPort(ReplaceAllText(said, "ANSWER", c.answer), switch_.Port());
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{message});
            EXPECT_EQ(WithoutTime(form.StatusLine.Text()), "Set: " + message);
        });
        EXPECT_TRUE(NewSets().empty()) << "nothing was sent";
    }
    ASSERT_EQ(switch_.Control({"--set", kClock, "octets", "07E8030C0C1E0F00"}), 0);
}

// A clock that names no moment, or a text that is no DateAndTime, is refused before any SET with the
// field named.
TEST_F(TimeDialogs, AClockOutOfRangeIsRefusedBeforeAnySetWithTheFieldNamed) {
    const std::string message =
        "Current Clock (e.g.:  2007-5-26,15:30:15.0): Please enter a date and time such as "
        "2026-12-14,10:30:00.0!";
    WithForm<TCurrentTimeForm>("Time1Click", [&](TCurrentTimeForm& form) {
        ASSERT_TRUE(WaitIdle(form.ClockRequest));
        auto* clock = form.Find<QLineEdit>("currentclockEdit");
        for (const char* text : {"2026-13-45,25:61:99.0", "2026-1-1,0:0:0.0,+8"}) {
            SCOPED_TRACE(text);
            Type(clock, text);
            Click(form.Find<QPushButton>("SetButton"));
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{message});
            EXPECT_EQ(clock->text(), text);
        }
    });
    EXPECT_TRUE(NewSets().empty());
}

TEST_F(TimeDialogs, ATimeRangeTakesItsWeekDaysFromTheBoxes) {
    WithForm<TTimeRangeForm>("TimeRange1Click", [&](TTimeRangeForm& form) {
        ASSERT_TRUE(WaitIdle(form.RangeRequest));
        auto* list = form.Find<ReportListView>("ListView1");
        ASSERT_TRUE(ClickRowOf(list, "workdays"));
        std::vector<bool> ticked;
        for (QCheckBox* box : form.DayBoxes) {
            ticked.push_back(box->isChecked());
        }
        EXPECT_EQ(ticked, (std::vector<bool>{true, true, true, true, true, false, false}));
        ClickEmptyPart(list);
        EXPECT_FALSE(form.DayBoxes[0]->isChecked());

        Type(form.Find<QLineEdit>("edtName"), "office");
        Type(form.Find<QLineEdit>("edtStart"), "09:00:00");
        Type(form.Find<QLineEdit>("edtEnd"), "17:00:00");
        Click(form.Find<QPushButton>("btnAdd"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input the weekdays"});
        EXPECT_TRUE(NewSets().empty());
        form.DayBoxes[1]->setChecked(true);
        form.DayBoxes[4]->setChecked(true);
        Click(form.Find<QPushButton>("btnAdd"));
        ASSERT_TRUE(WaitIdle(form.RangeRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{RangeColumn(2, "office") + "=" + OctetsToHex("Tue,Fri"),
                                            RangeColumn(3, "office") + "=" + OctetsToHex("09:00:00"),
                                            RangeColumn(4, "office") + "=" + OctetsToHex("17:00:00"),
                                            RangeColumn(5, "office") + "=4"}}));
        MarkSets();

        // What was typed into the row before Delete is no part of removing it.
        ASSERT_TRUE(ClickRowOf(list, "office"));
        Type(form.Find<QLineEdit>("edtStart"), "10:00:00");
        Click(form.Find<QPushButton>("btnDelete"));
        ASSERT_TRUE(WaitIdle(form.RangeRequest));
        EXPECT_EQ(SetsOf(NewSets()), (Sets{{RangeColumn(5, "office") + "=6"}}));
    });
}

// A range without a name is refused before anything is sent, whatever else was given; the name typed
// afterwards is the new range's index.
TEST_F(TimeDialogs, ATimeRangeWithoutANameIsNeverSent) {
    WithForm<TTimeRangeForm>("TimeRange1Click", [&](TTimeRangeForm& form) {
        ASSERT_TRUE(WaitIdle(form.RangeRequest));
        auto* name = form.Find<QLineEdit>("edtName");
        form.DayBoxes[0]->setChecked(true);
        Type(form.Find<QLineEdit>("edtStart"), "09:00:00");
        Type(form.Find<QLineEdit>("edtEnd"), "17:00:00");
        Click(form.Find<QPushButton>("btnAdd"));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{"Please input the time range name"});
        EXPECT_TRUE(name->hasFocus());
        EXPECT_TRUE(NewSets().empty());
        Type(name, "early");
        Click(form.Find<QPushButton>("btnAdd"));
        ASSERT_TRUE(WaitIdle(form.RangeRequest));
        const std::vector<std::string> written = Written(NewSets());
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back(), RangeColumn(5, "early") + "=4");
    });
    RawSet({{RangeColumn(5, "early"), VkSyntax::integer, "6"}});
}

// A name of blanks only would make a row whose index is blanks: refused with the field named, before
// anything is sent.
TEST_F(TimeDialogs, ATimeRangeNamedByBlanksOnlyIsNeverSent) {
    WithForm<TTimeRangeForm>("TimeRange1Click", [&](TTimeRangeForm& form) {
        ASSERT_TRUE(WaitIdle(form.RangeRequest));
        form.DayBoxes[0]->setChecked(true);
        Type(form.Find<QLineEdit>("edtName"), "   ");
        Type(form.Find<QLineEdit>("edtStart"), "09:00:00");
        Type(form.Find<QLineEdit>("edtEnd"), "17:00:00");
        Click(form.Find<QPushButton>("btnAdd"));
        EXPECT_EQ(
            TakePromptTexts(),
            std::vector<std::string>{
                "Name: A row cannot be named by an empty text or by blanks only; please enter a name!"});
        EXPECT_TRUE(NewSets().empty());
    });
}

} // namespace
