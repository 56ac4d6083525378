// Another manager changes on the switch what a feature dialog shows, and the user then changes another
// field and presses the dialog's write button. The press writes nothing: the fields show the switch's
// values (a row's list cell too), the field the user changed keeps what was typed, and the status line
// and a box name the fields with the values the switch holds. The next press writes once, with the user's
// value and the switch's others. One table over the dialogs and fields: scalars, a table row whose
// columns the editor shows, a row with port lists, a write of several steps in turn; and a write with a
// progress (a test mail). Where the user changes the very field another manager changed, what was typed
// is the user's to write: the press writes at once.

#include "forms/featuredialogs.h"
#include "framework/featureform.h"
#include "framework/progressdialog.h"
#include "framework/stackingportuitform.h"
#include "platform/reportlistview.h"
#include "snmp/mibvardef.h"
#include "snmp/vkhexform.h"
#include "tests/common/dialogtest.h"
#include "tests/common/formdriver.h"
#include "tests/common/modalwatch.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/statustext.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const std::string kVlanStatic = "1.3.6.1.2.1.17.7.1.4.3.1.";
const std::string kPortVlan = "1.3.6.1.2.1.17.7.1.4.5.1.";
const std::string kVoice = "1.3.6.1.4.1.77413.12.74.1.";
const std::string kSmtp = "1.3.6.1.4.1.77413.12.29.1.";

// A field by its control's object name, and a value as the user enters it and the field shows it: an
// edit's text, a combo box's item, a port selector's ports ("1-5").
struct FieldValue {
    const char* Name;
    QString Value;
};

struct OtherManagerCase {
    const char* Name;
    const char* Handler;
    // The list and the row (its first cell) the user selects; none for scalars.
    const char* List = nullptr;
    const char* Row = nullptr;
    // What another manager sets on the switch once the dialog shows its values.
    std::vector<RawVarbind> Behind;
    // What the user then enters, and the button pressed.
    std::vector<FieldValue> Entered;
    const char* Button;
    // What the fields show after the press, and what the status line and the box say where it wrote
    // nothing (the switch's port as PORT).
    std::vector<FieldValue> Shown;
    std::string Told;
    // A text the list's row shows then (the dialog may have emptied its editor after a write).
    QString RowShows;
    // What the press that writes sends: the next one where the first wrote nothing.
    std::vector<std::vector<std::string>> Sent;
    // The switch as the seeds had it.
    std::vector<RawVarbind> Restore;
};

const std::string kEightZeros = "0000000000000000";

const OtherManagerCase kCases[] = {
    {.Name = "scalars: the other manager's aging time, the user's priority",
     .Handler = "GlobalSettings3Click",
     .Behind = {{kVoice + "4.0", VkSyntax::integer, "300"}},
     .Entered = {{"PriorityEdit", "3"}},
     .Button = "btnSet",
     .Shown = {{"agTimeEdit", "300"}, {"PriorityEdit", "3"}, {"logComboBox", "disabled"}},
     .Told =
         "Nothing was written to the switch at 127.0.0.1:PORT: Aging Time (now 300) changed there since "
         "this window showed it. The window now shows the switch's value and keeps what you changed: press "
         "again to write.",
     .Sent = {{kVoice + "3.0=3", kVoice + "4.0=300", kVoice + "5.0=2"}},
     .Restore = {{kVoice + "3.0", VkSyntax::integer, "6"}, {kVoice + "4.0", VkSyntax::integer, "720"}}},
    {.Name = "scalars: the other manager's priority, the user's aging time",
     .Handler = "GlobalSettings3Click",
     .Behind = {{kVoice + "3.0", VkSyntax::integer, "2"}},
     .Entered = {{"agTimeEdit", "600"}},
     .Button = "btnSet",
     .Shown = {{"PriorityEdit", "2"}, {"agTimeEdit", "600"}},
     .Told =
         "Nothing was written to the switch at 127.0.0.1:PORT: Priority (now 2) changed there since this "
         "window showed it. The window now shows the switch's value and keeps what you changed: press again "
         "to write.",
     .Sent = {{kVoice + "3.0=2", kVoice + "4.0=600", kVoice + "5.0=2"}},
     .Restore = {{kVoice + "3.0", VkSyntax::integer, "6"}, {kVoice + "4.0", VkSyntax::integer, "720"}}},
    // A new ID goes through a disabled voice VLAN: nothing of the four steps is written before the settings
    // are found changed.
    {.Name = "several steps: a new ID and priority, the other manager's aging time and log state",
     .Handler = "GlobalSettings3Click",
     .Behind = {{kVoice + "4.0", VkSyntax::integer, "300"}, {kVoice + "5.0", VkSyntax::integer, "1"}},
     .Entered = {{"tepVIDEdit", "200"}, {"PriorityEdit", "3"}},
     .Button = "btnSet",
     .Shown =
         {{"agTimeEdit", "300"}, {"logComboBox", "enabled"}, {"PriorityEdit", "3"}, {"tepVIDEdit", "200"}},
     .Told =
         "Nothing was written to the switch at 127.0.0.1:PORT: Aging Time (now 300), Log State (now enabled) "
         "changed there since this window showed them. The window now shows the switch's values and keeps "
         "what you changed: press again to write.",
     .Sent = {{kVoice + "2.0=2"},
              {kVoice + "1.0=200"},
              {kVoice + "2.0=1"},
              {kVoice + "3.0=3", kVoice + "4.0=300", kVoice + "5.0=1"}},
     .Restore = {{kVoice + "1.0", VkSyntax::integer, "100"},
                 {kVoice + "3.0", VkSyntax::integer, "6"},
                 {kVoice + "4.0", VkSyntax::integer, "720"},
                 {kVoice + "5.0", VkSyntax::integer, "2"}}},
    {.Name = "scalars: the other manager's server port, the user's subject",
     .Handler = "GlobalSettings10Click",
     .Behind = {{kSmtp + "3.0", VkSyntax::integer, "2525"}},
     .Entered = {{"ED_Subject", "Weekly"}},
     .Button = "Btn_Set",
     .Shown = {{"Ed_SourcePort", "2525"}, {"ED_Subject", "Weekly"}},
     .Told =
         "Nothing was written to the switch at 127.0.0.1:PORT: Server Port (now 2525) changed there since "
         "this window showed it. The window now shows the switch's value and keeps what you changed: press "
         "again to write.",
     .Sent = {{kSmtp + "1.0=3", kSmtp + "2.0=10.90.90.25", kSmtp + "3.0=2525",
               kSmtp + "4.0=" + OctetsToHex("switch@example.com"), kSmtp + "5.0=" + OctetsToHex("Weekly"),
               kSmtp + "6.0=" + OctetsToHex("A test mail from the switch")}},
     .Restore = {{kSmtp + "3.0", VkSyntax::integer, "25"}, {kSmtp + "5.0", VkSyntax::displaystr, "Test"}}},
    // The row's columns that the editor does not show as the user left them come from the list: its cell
    // shows the switch's value too.
    {.Name = "a table row: the other manager's ingress filtering, the user's PVID",
     .Handler = "PortsInfo1Click",
     .List = "LV_dot1qPortVlanEntry",
     .Row = "3",
     .Behind = {{kPortVlan + "3.3", VkSyntax::integer, "1"}},
     .Entered = {{"PortVLanID", "20"}},
     .Button = "SetBtn",
     .Shown = {{"IngressFiltering", "true"}, {"PortVLanID", "20"}, {"GvrpStatus", "disabled"}},
     .Told =
         "Nothing was written to the switch at 127.0.0.1:PORT: Ingress Filtering (now true) changed there "
         "since this window showed it. The window now shows the switch's value and keeps what you changed: "
         "press again to write.",
     .RowShows = "true",
     .Sent = {{kPortVlan + "1.3=20", kPortVlan + "2.3=1", kPortVlan + "3.3=1", kPortVlan + "4.3=2"}},
     .Restore = {{kPortVlan + "1.3", VkSyntax::guage, "1"}, {kPortVlan + "3.3", VkSyntax::integer, "2"}}},
    // VLAN 10 holds ports 1-4, egress and untagged; another manager adds port 5 to both.
    {.Name = "a row with port lists: the other manager's port 5, the user's name",
     .Handler = "StaticForm1Click",
     .List = "LV_dot1qVlanStaticEntry",
     .Row = "10",
     .Behind = {{kVlanStatic + "2.10", VkSyntax::octetstr, "F800000000000000"},
                {kVlanStatic + "4.10", VkSyntax::octetstr, "F800000000000000"}},
     .Entered = {{"ED_VLANName", "lab"}},
     .Button = "SetBtn",
     .Shown = {{"EgressSelector", "1-5"}, {"UntaggedSelector", "1-5"}, {"ED_VLANName", "lab"}},
     .Told =
         "Nothing was written to the switch at 127.0.0.1:PORT: Egress Ports (now 1-5), Untagged Ports (now "
         "1-5) changed there since this window showed them. The window now shows the switch's values and "
         "keeps what you changed: press again to write.",
     .RowShows = "1-5[F800000000000000]",
     .Sent = {{kVlanStatic + "1.10=" + OctetsToHex("lab"), kVlanStatic + "2.10=F800000000000000",
               kVlanStatic + "3.10=" + kEightZeros, kVlanStatic + "4.10=F800000000000000"}},
     .Restore = {{kVlanStatic + "1.10", VkSyntax::displaystr, "vlan10"},
                 {kVlanStatic + "2.10", VkSyntax::octetstr, "F000000000000000"},
                 {kVlanStatic + "4.10", VkSyntax::octetstr, "F000000000000000"}}},
};

// Another manager changed on the switch only what the user then changes too: what the user enters is the
// user's to write over it, so the press writes at once.
const OtherManagerCase kTypedOver[] = {
    {.Name = "scalars: the aging time",
     .Handler = "GlobalSettings3Click",
     .Behind = {{kVoice + "4.0", VkSyntax::integer, "300"}},
     .Entered = {{"agTimeEdit", "600"}},
     .Button = "btnSet",
     .Shown = {{"agTimeEdit", "600"}},
     .Sent = {{kVoice + "3.0=6", kVoice + "4.0=600", kVoice + "5.0=2"}},
     .Restore = {{kVoice + "4.0", VkSyntax::integer, "720"}}},
    {.Name = "scalars: the server port",
     .Handler = "GlobalSettings10Click",
     .Behind = {{kSmtp + "3.0", VkSyntax::integer, "2525"}},
     .Entered = {{"Ed_SourcePort", "26"}},
     .Button = "Btn_Set",
     .Shown = {{"Ed_SourcePort", "26"}},
     .Sent = {{kSmtp + "1.0=3", kSmtp + "2.0=10.90.90.25", kSmtp + "3.0=26",
               kSmtp + "4.0=" + OctetsToHex("switch@example.com"), kSmtp + "5.0=" + OctetsToHex("Test"),
               kSmtp + "6.0=" + OctetsToHex("A test mail from the switch")}},
     .Restore = {{kSmtp + "3.0", VkSyntax::integer, "25"}}},
    {.Name = "a table row: the PVID",
     .Handler = "PortsInfo1Click",
     .List = "LV_dot1qPortVlanEntry",
     .Row = "3",
     .Behind = {{kPortVlan + "1.3", VkSyntax::guage, "7"}},
     .Entered = {{"PortVLanID", "20"}},
     .Button = "SetBtn",
     .Shown = {{"PortVLanID", "20"}},
     .RowShows = "20",
     .Sent = {{kPortVlan + "1.3=20", kPortVlan + "2.3=1", kPortVlan + "3.3=2", kPortVlan + "4.3=2"}},
     .Restore = {{kPortVlan + "1.3", VkSyntax::guage, "1"}}},
    // VLAN 10 holds ports 1-4; another manager adds port 5 to its egress ports, the user ticks 1-6.
    {.Name = "a row with port lists: the egress ports",
     .Handler = "StaticForm1Click",
     .List = "LV_dot1qVlanStaticEntry",
     .Row = "10",
     .Behind = {{kVlanStatic + "2.10", VkSyntax::octetstr, "F800000000000000"}},
     .Entered = {{"EgressSelector", "1-6"}},
     .Button = "SetBtn",
     .RowShows = "1-6[FC00000000000000]",
     .Sent = {{kVlanStatic + "1.10=" + OctetsToHex("vlan10"), kVlanStatic + "2.10=FC00000000000000",
               kVlanStatic + "3.10=" + kEightZeros, kVlanStatic + "4.10=F000000000000000"}},
     .Restore = {{kVlanStatic + "2.10", VkSyntax::octetstr, "F000000000000000"}}},
};

// Ports as a port list: runs as "a-b", joined with ",".
QString PortListText(const std::vector<int>& ports) {
    QStringList runs;
    for (std::size_t k = 0; k < ports.size();) {
        std::size_t end = k;
        while (end + 1 < ports.size() && ports[end + 1] == ports[end] + 1) {
            ++end;
        }
        runs.push_back(end == k ? QString::number(ports[k])
                                : QString::number(ports[k]) + u'-' + QString::number(ports[end]));
        k = end + 1;
    }
    return runs.join(u',');
}

// The ports of a port list "a-b,c".
std::vector<int> PortsOf(const QString& list) {
    std::vector<int> ports;
    for (const QString& run : list.split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = run.split(u'-');
        for (int port = ends.front().toInt(); port <= ends.back().toInt(); ++port) {
            ports.push_back(port);
        }
    }
    return ports;
}

// The texts of the list's row whose first cell reads `first`; none where no row does.
QStringList RowCells(const ReportListView* list, const QString& first) {
    QStringList cells;
    for (int row = 0; row < list->ItemCount() && cells.isEmpty(); ++row) {
        if (list->ItemText(row, 0) == first) {
            for (int column = 0; column < list->ColumnCount(); ++column) {
                cells.push_back(list->ItemText(row, column));
            }
        }
    }
    return cells;
}

QString FieldText(const TFeatureForm& form, const char* name) {
    QWidget* control = form.Find<QWidget>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        return combo->currentText();
    }
    if (auto* selector = qobject_cast<TStackingPortUitForm*>(control)) {
        return PortListText(TickedPorts(selector));
    }
    return QStringLiteral("(no field)");
}

// Enters the value as a user does: typed into an edit, picked from a combo box by the keyboard, ticked on
// a port selector.
void Enter(const TFeatureForm& form, const FieldValue& field) {
    QWidget* control = form.Find<QWidget>(field.Name);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        Type(edit, field.Value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int wanted = combo->findText(field.Value);
        ASSERT_GE(wanted, 0) << field.Name;
        combo->setFocus();
        while (combo->currentIndex() != wanted) {
            QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        }
    } else if (auto* selector = qobject_cast<TStackingPortUitForm*>(control)) {
        TickPorts(selector, PortsOf(field.Value));
    } else {
        FAIL() << field.Name << " is no field the test enters";
    }
}

class OtherManagerTest : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterFeatureDialogs); }

    static bool WaitEnded(const TFeatureForm& form) {
        return WaitUntil([&] { return form.FirstReadsEnded(); });
    }

    // With the dialog's values shown (and the row selected), another manager changes the switch, the user
    // enters the values and presses the button once.
    void PressAfterTheOtherManager(TFeatureForm& form, const OtherManagerCase& c) {
        ASSERT_TRUE(WaitEnded(form));
        if (c.List != nullptr) {
            ASSERT_TRUE(ClickRowOf(form.Find<ReportListView>(c.List), c.Row));
        }
        ASSERT_TRUE(RawSet(c.Behind));
        MarkSets();
        TakePromptTexts();
        for (const FieldValue& field : c.Entered) {
            Enter(form, field);
        }
        Click(form.Find<QPushButton>(c.Button));
        ASSERT_TRUE(WaitEnded(form));
    }
};

TEST_F(OtherManagerTest, APressWritesNothingTheSwitchNoLongerHoldsAsShownAndTheNextWritesOnce) {
    for (const OtherManagerCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        WithDialog(c.Handler, [&](QDialog* dialog) {
            auto* form = dynamic_cast<TFeatureForm*>(dialog);
            ASSERT_NE(form, nullptr);
            ASSERT_NO_FATAL_FAILURE(PressAfterTheOtherManager(*form, c));
            ReportListView* list = c.List != nullptr ? form->Find<ReportListView>(c.List) : nullptr;

            EXPECT_TRUE(NewSets().empty()) << "the press wrote what the switch no longer holds";
            for (const FieldValue& field : c.Shown) {
                EXPECT_EQ(FieldText(*form, field.Name), field.Value) << field.Name;
            }
            const std::string told = WithPort(c.Told, switch_.Port());
            EXPECT_EQ(form->StatusLine.Text().toStdString(), told);
            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{told});
            if (list != nullptr) {
                ASSERT_GE(list->SelectedRow(), 0) << "the row stays selected";
                EXPECT_EQ(list->ItemText(list->SelectedRow(), 0), c.Row);
                const QStringList cells = RowCells(list, c.Row);
                EXPECT_TRUE(cells.contains(c.RowShows)) << cells.join(u'|').toStdString();
            }

            Click(form->Find<QPushButton>(c.Button));
            ASSERT_TRUE(WaitEnded(*form));
            EXPECT_EQ(SetsOf(NewSets()), c.Sent);
            EXPECT_TRUE(TakePromptTexts().empty());
        });
        ASSERT_TRUE(RawSet(c.Restore));
    }
}

TEST_F(OtherManagerTest, APressWritesAtOnceWhereTheUserChangedWhatTheOtherManagerChanged) {
    for (const OtherManagerCase& c : kTypedOver) {
        SCOPED_TRACE(c.Name);
        WithDialog(c.Handler, [&](QDialog* dialog) {
            auto* form = dynamic_cast<TFeatureForm*>(dialog);
            ASSERT_NE(form, nullptr);
            ASSERT_NO_FATAL_FAILURE(PressAfterTheOtherManager(*form, c));

            EXPECT_EQ(SetsOf(NewSets()), c.Sent);
            EXPECT_TRUE(TakePromptTexts().empty());
            EXPECT_FALSE(form->StatusLine.Text().contains(u"Nothing was written"))
                << form->StatusLine.Text().toStdString();
            for (const FieldValue& field : c.Shown) {
                EXPECT_EQ(FieldText(*form, field.Name), field.Value) << field.Name;
            }
            if (c.List != nullptr) {
                const QStringList cells = RowCells(form->Find<ReportListView>(c.List), c.Row);
                EXPECT_TRUE(cells.contains(c.RowShows)) << cells.join(u'|').toStdString();
            }
        });
        ASSERT_TRUE(RawSet(c.Restore));
    }
}

// A test mail is sent by a write with a progress: another manager's server port stops it before the
// progress shows, as any other write; the next press, confirmed again, sends the mail with the switch's
// port and the user's subject.
TEST_F(OtherManagerTest, ATestMailWrittenWithAProgressIsCheckedFirst) {
    const std::string confirm = "To Send the mail may take a long time. Do you want to go on?";
    WithDialog("GlobalSettings10Click", [&](QDialog* dialog) {
        auto* form = dynamic_cast<TFeatureForm*>(dialog);
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(WaitEnded(*form));
        auto* set = form->Find<QPushButton>("Btn_Set");
        ASSERT_TRUE(RawSet({{kSmtp + "3.0", VkSyntax::integer, "2525"}}));
        MarkSets();
        TakePromptTexts();
        Enter(*form, {"ED_Subject", "Weekly"});
        Enter(*form, {"CB_SendTest", "send"});
        {
            const ModalWatch noProgress([](QDialog*) { ADD_FAILURE() << "a progress was shown"; });
            Click(set);
        }
        ASSERT_TRUE(WaitEnded(*form));
        EXPECT_TRUE(NewSets().empty());
        const std::string told = WithPort(
            "Nothing was written to the switch at 127.0.0.1:PORT: Server Port (now 2525) changed there "
            "since this window showed it. The window now shows the switch's value and keeps what you "
            "changed: press again to write.",
            switch_.Port());
        EXPECT_EQ(TakePromptTexts(), (std::vector<std::string>{confirm, told}));
        EXPECT_EQ(form->StatusLine.Text().toStdString(), told);
        EXPECT_EQ(FieldText(*form, "Ed_SourcePort"), "2525");
        EXPECT_EQ(FieldText(*form, "ED_Subject"), "Weekly");
        EXPECT_EQ(FieldText(*form, "CB_SendTest"), "send");

        {
            const ModalWatch fastBar([](QDialog* progress) {
                dynamic_cast<ProgressDialog*>(progress)->ProgressTimer->setInterval(5);
                WaitUntil([&] { return !progress->isVisible(); });
            });
            Click(set);
            EXPECT_TRUE(fastBar.Shown());
        }
        ASSERT_TRUE(WaitEnded(*form));
        EXPECT_EQ(
            SetsOf(NewSets()),
            (std::vector<std::vector<std::string>>{
                {kSmtp + "1.0=3", kSmtp + "2.0=10.90.90.25", kSmtp + "3.0=2525",
                 kSmtp + "4.0=" + OctetsToHex("switch@example.com"), kSmtp + "5.0=" + OctetsToHex("Weekly"),
                 kSmtp + "6.0=" + OctetsToHex("A test mail from the switch"), kSmtp + "7.0=1"}}));
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{confirm});
    });
    ASSERT_TRUE(RawSet({{kSmtp + "3.0", VkSyntax::integer, "25"},
                        {kSmtp + "5.0", VkSyntax::displaystr, "Test"},
                        {kSmtp + "7.0", VkSyntax::integer, "2"}}));
}

} // namespace
