// What the generic dialogs write is what their edits show: an edit that holds a whole value writes its
// own octets and nothing of the value the switch held before, and a text its variable cannot hold (an
// address of another width, a number out of the range its label states, a character the switch's texts
// cannot hold, a choice the list does not name) is refused before anything is sent, with the field
// named. The switch's SET log tells what was written.

#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/snmpeditorpanel.h"
#include "framework/snmplistviewpanel.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "snmp/vkhexform.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/scriptedprompt.h"
#include "tests/framework/dialogdriver.h"
#include "tests/framework/frameworktest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

namespace {

constexpr const char* kTargetAddresses = "1.3.6.1.6.3.12.1.2.1";
constexpr const char* kSourceInterfaces = "1.3.6.1.4.1.77413.12.81.3.1.1";
constexpr const char* kStaticFdb = "1.3.6.1.4.1.77413.12.70.1.1.1";
constexpr const char* kRadiusCommand = "1.3.6.1.4.1.77413.12.3.7";
constexpr const char* kConfigFiles = "1.3.6.1.4.1.77413.12.1.2.1";
constexpr const char* kSingleIp = "1.3.6.1.4.1.77413.12.8.1.2";
constexpr const char* kMedLocations = "1.0.8802.1.1.2.1.5.4795.1.2.9.1";
// Port Index and Range Name (the row index), Row Status.
constexpr const char* kPortRanges = "1.3.6.1.4.1.77413.12.11.1.11.6.3.1";
// Destination (an IPv6 address), Prefix Length and Interface Name (the row index), Row Status.
constexpr const char* kIpv6Interfaces = "1.3.6.1.4.1.77413.12.26.3.2.1";

// The row index of the target address "name1": its name without a length (the index is implied).
constexpr const char* kName1 = ".110.97.109.101.49";

const QString kJapan = QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac");

class WrittenValueSwitchTest : public SwitchTest {};

// Ticks the editor's row alone, so that Set Checked writes it (and the index rows).
void TickAlone(TEditsPanel* editor, int row) {
    for (const auto& each : editor->Rows) {
        each.box->setChecked(false);
    }
    Click(editor->Rows[static_cast<size_t>(row)].box);
}

} // namespace

// A list's Edit dialog on a row: the text typed into one row goes out as it stands, or is refused with
// the row named; the old value never shows through a shorter text.
TEST_F(WrittenValueSwitchTest, AListsEditWritesWhatTheEditShowsOrRefusesItNamingTheField) {
    const char* kPortNumberRange = "Port Number: Please enter a number between -2147483648 and 2147483647!";
    ASSERT_TRUE(
        RawSet({{std::string(kTargetAddresses) + ".3" + kName1, VkSyntax::octetstr, "0A0000010A8C"}}));
    const struct {
        const char* key;
        int statusVar;
        int rowVar; // the variable whose cell picks the row
        const char* rowText;
        int var;
        const char* typed;
        std::vector<std::string> written; // empty: refused with the prompt below
        const char* prompt;
    } cases[] = {
        {kTargetAddresses,
         8,
         0,
         "name1",
         2,
         "AB",
         {std::string(kTargetAddresses) + ".3" + kName1 + "=AB"},
         ""},
        {kSourceInterfaces,
         1,
         2,
         "Name 1",
         4,
         "ABC",
         {},
         "IPv6 Address: Please enter an IPv6 address of 32 hexadecimal digits, such as "
         "20010DB8000000000000000000000001!"},
        {kSourceInterfaces,
         1,
         2,
         "Name 1",
         4,
         "20010DB800000000000000000000009", // a digit short: never padded into 16 octets
         {},
         "IPv6 Address: Please enter an IPv6 address of 32 hexadecimal digits, such as "
         "20010DB8000000000000000000000001!"},
        {kSourceInterfaces,
         1,
         2,
         "Name 1",
         4,
         "20010DB8000000000000000000000009",
         {std::string(kSourceInterfaces) + ".5.1=20010DB8000000000000000000000009"},
         ""},
        // A number in another form, or beyond its syntax: the field and its range, never "Bad value".
        {kStaticFdb, 5, 0, "1", 4, "0x10", {}, kPortNumberRange},
        {kStaticFdb, 5, 0, "1", 4, "1e2", {}, kPortNumberRange},
        {kStaticFdb, 5, 0, "1", 4, "4294967296", {}, kPortNumberRange},
        {kStaticFdb, 5, 0, "1", 4, "3", {std::string(kStaticFdb) + ".5.1.2.0.0.0.0.1=3"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " \"" + c.typed + "\"");
        Dialog d;
        TSNMPListViewPanel* panel = d.form->SetListView(d.Request(c.key, MVT_UMV), c.statusVar, "createAndGo",
                                                        c.statusVar, "destroy");
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        const int row = RowOf(panel, ColumnOf(panel, c.rowVar), c.rowText);
        ASSERT_GE(row, 0);
        ClickRow(panel, row);
        MarkSets();
        TakePromptTexts();
        WhenModalShown([&](QDialog* dialog) {
            TEditsPanel* editor = EditorOf(dialog);
            TickAlone(editor, c.var);
            Type(EditOf(editor, c.var), c.typed);
            Click(ButtonsOf(dialog)->SetCheckedButton);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        Click(panel->Buttons->EditButton);
        EXPECT_EQ(Written(NewSets()), c.written);
        EXPECT_EQ(TakePromptTexts(),
                  *c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
    }
    RawSet({{std::string(kStaticFdb) + ".5.1.2.0.0.0.0.1", VkSyntax::integer, "1"}});
}

// An editor's Set Checked: each refusal names the field and says what it takes, and nothing is sent;
// the valid text after it goes out exactly.
TEST_F(WrittenValueSwitchTest, AnEditorRefusesWhatItsVariableCannotHoldNamingTheField) {
    const struct {
        const char* key;
        int var;
        QString typed;
        std::vector<std::string> written; // empty: refused with the prompt below
        std::string prompt;
    } cases[] = {
        {kRadiusCommand,
         1,
         "00112233445566",
         {},
         "MAC Address: Please enter a MAC address of 12 hexadecimal digits, such as 00AABBCCDDEE!"},
        {kRadiusCommand,
         1,
         "ABC",
         {},
         "MAC Address: Please enter a MAC address of 12 hexadecimal digits, such as 00AABBCCDDEE!"},
        {kRadiusCommand, 1, "00AABBCCDDE1", {std::string(kRadiusCommand) + ".2.0=00AABBCCDDE1"}, ""},
        {arrays::kTimeServers, 2, "10.1", {}, "Server1 IP Address: Please input a valid IP."},
        {kSingleIp, 2, "99", {}, "Holdtime (100-255): Please enter a number between 100 and 255!"},
        {kSingleIp, 2, "100", {std::string(kSingleIp) + ".3.0=100"}, ""},
        {kConfigFiles, 0, kJapan, {std::string(kConfigFiles) + ".2.0=E697A5E69CAC"}, ""},
        {kConfigFiles,
         0,
         QStringLiteral("A") + QChar(char16_t{0xD800}),
         {},
         "Boot Image: The switch's texts cannot hold the character U+D800; please enter another text!"},
        {kSingleIp, 4, kJapan, {std::string(kSingleIp) + ".5.0=E697A5E69CAC"}, ""},
        {kSingleIp, 4, QString::fromLatin1("caf\xe9"), {std::string(kSingleIp) + ".5.0=636166C3A9"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " \"" + c.typed.toStdString() + "\"");
        Dialog d;
        VkSNMPRequest2Edits* request = d.Request(c.key, SVT_SV);
        TSNMPEditorPanel* panel = d.form->SetEditor(request);
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        MarkSets();
        TakePromptTexts();
        TickAlone(panel->Editor, c.var);
        QLineEdit* edit = EditOf(panel->Editor, c.var);
        if (std::all_of(c.typed.begin(), c.typed.end(), [](QChar ch) { return ch.unicode() < 0x80; })) {
            Type(edit, c.typed);
        } else {
            edit->setText(c.typed); // keys cannot type it here; an input method would
        }
        // As the button's own click does, without the focus moving first (the check on leaving the
        // edit is the input rules' own; the write checks the same and more).
        panel->SetCheckedClick(panel->Buttons->SetCheckedButton);
        EXPECT_EQ(Written(NewSets()), c.written);
        std::vector<std::string> prompts;
        for (const auto& shown : TestPrompt().shown) {
            prompts.push_back(shown.text.toStdString());
        }
        TestPrompt().shown.clear();
        EXPECT_EQ(prompts,
                  c.prompt.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.prompt});
        EXPECT_FALSE(StatusOf(panel).startsWith("Get:")) << StatusOf(panel).toStdString();
    }
    RawSet({{std::string(kConfigFiles) + ".2.0", VkSyntax::octetstr, OctetsToHex("Boot Image 1")}});
}

// An empty text the switch holds, its row ticked with the others by Check All, is written back as it was
// read (no octets), not refused as an item left empty; a row the user emptied still is.
TEST_F(WrittenValueSwitchTest, AnEmptyTextAsReadIsWrittenBackAndAnEmptiedOneIsRefused) {
    const std::string image = std::string(kConfigFiles) + ".2.0";
    const std::string boot = std::string(kConfigFiles) + ".3.0";
    const std::string active = std::string(kConfigFiles) + ".4.0";
    ASSERT_TRUE(RawSet({{boot, VkSyntax::octetstr, ""}}));
    MarkSets();
    Dialog d;
    TSNMPEditorPanel* panel = d.form->SetEditor(d.Request(kConfigFiles, SVT_SV));
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    TakePromptTexts();
    EXPECT_TRUE(EditOf(panel->Editor, 1)->text().isEmpty());
    Click(panel->Buttons->CheckAllButton);
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
    EXPECT_EQ(Written(NewSets()),
              (std::vector<std::string>{image + "=" + OctetsToHex("Boot Image 1"), boot + "=",
                                        active + "=" + OctetsToHex("Active Configuration 1")}));
    MarkSets();
    EditOf(panel->Editor, 2)->clear();
    Click(panel->Buttons->SetCheckedButton);
    EXPECT_EQ(TakePromptTexts(),
              std::vector<std::string>{"Some items are empty!\nFill in or untick: Active Configuration."});
    EXPECT_TRUE(NewSets().empty());
    RawSet({{boot, VkSyntax::octetstr, OctetsToHex("Boot Configuration 1")}});
}

// A ticked combo box that shows a value its list does not name ("(7)") stops the write with the field
// named and what to do; an empty ticked row is named too.
TEST_F(WrittenValueSwitchTest, SetCheckedNamesTheRowsThatGiveNoValue) {
    const std::string type = std::string(kStaticFdb) + ".4.1.2.0.0.0.0.1";
    switch_.Control({"--set", type, "integer", "7"});
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(kStaticFdb, MVT_UMV), 5, "createAndGo", 5, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    ASSERT_EQ(panel->List->ItemCount(), 1);
    ClickRow(panel, 0);
    MarkSets();
    TakePromptTexts();
    std::vector<std::string> prompts;
    WhenModalShown([&](QDialog* dialog) {
        TEditsPanel* editor = EditorOf(dialog);
        Click(ButtonsOf(dialog)->CheckAllButton);
        Click(ButtonsOf(dialog)->SetCheckedButton);
        prompts = TakePromptTexts();
        TickAlone(editor, 4);
        EditOf(editor, 4)->clear();
        Click(ButtonsOf(dialog)->SetCheckedButton);
        const std::vector<std::string> empty = TakePromptTexts();
        prompts.insert(prompts.end(), empty.begin(), empty.end());
        dialog->reject();
    });
    Click(panel->Buttons->EditButton);
    EXPECT_EQ(prompts,
              (std::vector<std::string>{
                  "Type: the switch's value (7) is not one of its choices. Pick one, or untick the row.",
                  "Some items are empty!\nFill in or untick: Port Number."}));
    EXPECT_TRUE(NewSets().empty());
    switch_.Control({"--set", type, "integer", "3"});
}

// An octet string emptied in a list's Edit dialog is written as no octets, which the switch takes, not
// as a NULL binding, which no agent takes for an octet string; the next text typed goes out as it
// stands.
TEST_F(WrittenValueSwitchTest, AnEmptiedOctetStringIsWrittenAsNoOctets) {
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(kMedLocations, MVT_UMV), -1, nullptr, -1, nullptr);
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    ASSERT_GT(panel->List->ItemCount(), 0);
    const std::string column = std::string(kMedLocations) + ".2.";
    for (const char* typed : {"", "41"}) {
        SCOPED_TRACE(typed);
        ClickRow(panel, 0);
        MarkSets();
        TakePromptTexts();
        WhenModalShown([&](QDialog* dialog) {
            TEditsPanel* editor = EditorOf(dialog);
            TickAlone(editor, 2);
            EditOf(editor, 2)->clear();
            Type(EditOf(editor, 2), typed);
            Click(ButtonsOf(dialog)->SetCheckedButton);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        Click(panel->Buttons->EditButton);
        const std::vector<std::string> written = Written(NewSets());
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].substr(0, column.size()), column);
        EXPECT_EQ(written[0].substr(written[0].find('=')), std::string("=") + typed);
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
        ASSERT_TRUE(WaitRead(panel));
    }
}

// A description the switch holds, written back unchanged by a list's Edit dialog, goes out byte for byte
// whatever form it shows in: UTF-8 text as its characters, a value that is no UTF-8 text one character per
// octet, a NUL, and the empty text (no item left empty: it is the switch's value). The list shows each as
// a read-only place does. A description the user changes goes out as UTF-8; one that then holds a
// character the edit does not show as itself (a C1 control of the octets read, a NUL) is refused naming
// it, and nothing is sent.
TEST_F(WrittenValueSwitchTest, AValueShownAsReadIsWrittenBackByteForByte) {
    const std::string cell = ProfileColumn(2, 1);
    const struct {
        std::string held;
        QString edit;        // what the Edit dialog's edit shows
        QString listed;      // what the list's cell shows
        QString typed;       // appended by the user, then
        std::string changed; // the octets written then, or empty: refused
        std::string refusal;
    } cases[] = {
        {"caf\xc3\xa9 \xe2\x82\xac", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"),
         QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"), QString::fromUtf8("\xe6\x97\xa5"),
         "caf\xc3\xa9 \xe2\x82\xac\xe6\x97\xa5", ""},
        {"caf\xe9 \x82", QString::fromLatin1("caf\xe9 \x82"), QString::fromLatin1("caf\xe9 \\x82"),
         QStringLiteral("!"), "",
         "Description: The text holds the control character U+0082, which the field does not show; please "
         "remove it!"},
        {"caf\xe9", QString::fromLatin1("caf\xe9"), QString::fromLatin1("caf\xe9"), QStringLiteral("!"),
         "caf\xc3\xa9!", ""},
        {std::string("a\0b", 3), QString::fromLatin1("a\0b", 3), QStringLiteral("a\\x00b"),
         QStringLiteral("!"), "",
         "Description: The text holds the control character U+0000, which the field does not show; please "
         "remove it!"},
        {"", QString(), QString(), QStringLiteral("x"), "x", ""},
    };
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(arrays::kProfiles, MVT_UMV), 2, "createAndGo", 2, "destroy");
    d.form->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(OctetsToHex(c.held));
        ASSERT_TRUE(RawSet({{cell, VkSyntax::octetstr, OctetsToHex(c.held)}}));
        Click(panel->Buttons->RefreshButton);
        ASSERT_TRUE(WaitRead(panel));
        const int row = RowOf(panel, ColumnOf(panel, 0), "1");
        ASSERT_GE(row, 0);
        const QAbstractItemModel* model = panel->List->ListView->model();
        EXPECT_EQ(model->data(model->index(row, ColumnOf(panel, 1))).toString(), c.listed);
        for (const bool change : {false, true}) {
            SCOPED_TRACE(change ? "changed" : "as read");
            ClickRow(panel, row);
            MarkSets();
            TakePromptTexts();
            QString shown;
            std::vector<std::string> prompts;
            WhenModalShown([&](QDialog* dialog) {
                QLineEdit* description = EditOf(EditorOf(dialog), 1);
                shown = description->text();
                if (change) {
                    // Keys cannot type what is no ASCII here; an input method would put it in.
                    description->setText(shown + c.typed);
                }
                Click(ButtonsOf(dialog)->SetCheckedButton);
                prompts = TakePromptTexts();
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            });
            Click(panel->Buttons->EditButton);
            EXPECT_EQ(shown, c.edit);
            const std::string written = change ? c.changed : c.held;
            if (change && written.empty() && !c.refusal.empty()) {
                EXPECT_EQ(prompts, std::vector<std::string>{c.refusal});
                EXPECT_TRUE(NewSets().empty());
            } else {
                EXPECT_EQ(prompts, std::vector<std::string>{});
                EXPECT_EQ(Written(NewSets()), std::vector<std::string>{cell + "=" + OctetsToHex(written)});
            }
            ASSERT_TRUE(WaitRead(panel));
            ASSERT_TRUE(RawSet({{cell, VkSyntax::octetstr, OctetsToHex(c.held)}}));
        }
    }
    RawSet({{cell, VkSyntax::octetstr, OctetsToHex("Description 1")}});
}

// An Add dialog whose index is left empty (or blanks only, for a name) is refused before anything is
// sent, naming the index field, where the row's OID could not be built or would name a row nobody can
// tell.
TEST_F(WrittenValueSwitchTest, AnAddDialogRefusesAnIndexThatNamesNoRow) {
    Dialog d;
    TSNMPListViewPanel* panel =
        d.form->SetListView(d.Request(kTargetAddresses, MVT_UMV), 8, "createAndGo", 8, "destroy");
    d.form->show();
    ASSERT_TRUE(WaitRead(panel));
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        MarkSets();
        TakePromptTexts();
        std::vector<std::string> prompts;
        WhenModalShown([&](QDialog* dialog) {
            TEditsPanel* editor = EditorOf(dialog);
            Type(EditOf(editor, 0), typed);
            Click(ButtonsOf(dialog)->SetCheckedButton);
            prompts = TakePromptTexts();
            EXPECT_TRUE(dialog->isVisible()) << "a refused Add keeps its dialog open";
            dialog->reject();
        });
        Click(panel->Buttons->AddButton);
        EXPECT_EQ(prompts,
                  std::vector<std::string>{"Name: A row cannot be named by an empty text or by blanks "
                                           "only; please enter a name!"});
        EXPECT_TRUE(NewSets().empty());
        ASSERT_TRUE(WaitRead(panel));
    }
}

// A new row's index as the Add dialog's edits type it: a MAC or IPv6 address a digit short (never padded
// into another row's address), a name pasted with a line break, a port the switch does not have, a number
// in another form or beyond its syntax. Each is refused naming the field and what it takes, nothing is
// sent and the dialog stays open; the text typed next in its place creates the row it names.
TEST_F(WrittenValueSwitchTest, AnAddDialogRefusesAnIndexThatWouldNameAnotherRow) {
    ModelName = std::string(kModel28Name);
    const std::string mac = "MAC Address: Please enter a MAC address of 12 hexadecimal digits, such as "
                            "00AABBCCDDEE!";
    const std::string port = "Port Index: Please enter a number between 1 and 28!";
    const std::string lineBreak = "Range Name: The text holds the control character U+000A (line break), "
                                  "which the field does not show; please remove it!";
    const std::string ipv6 = "Destination: Please enter an IPv6 address of 32 hexadecimal digits, such as "
                             "20010DB8000000000000000000000001!";
    const std::string destination = "32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.9";
    const struct {
        const char* key;
        int statusVar;
        std::vector<std::pair<int, QString>> rows; // the rows typed, the refused one among them
        int refusedRow;
        std::vector<QString> refused; // typed, or pasted where it holds what keys cannot type
        std::string prompt;
        QString mended;
        std::string created; // the row created after it, as "<status column OID>.<row>"
    } cases[] = {
        {kStaticFdb,
         5,
         {{0, "1"}},
         1,
         {"00112233445"},
         mac,
         "001122334455",
         std::string(kStaticFdb) + ".6.1.0.17.34.51.68.85"},
        {kPortRanges,
         2,
         {{1, "r1"}},
         0,
         {"-1", "0", "99999", "0x10", "1e2", "4294967296"},
         port,
         "3",
         std::string(kPortRanges) + ".100.3.2.114.49"},
        {kPortRanges,
         2,
         {{0, "4"}},
         1,
         {"r1\n"},
         lineBreak,
         "r1",
         std::string(kPortRanges) + ".100.4.2.114.49"},
        {kIpv6Interfaces,
         3,
         {{1, "64"}, {2, "if1"}},
         0,
         {"20010DB800000000000000000000009"},
         ipv6,
         "20010DB8000000000000000000000009",
         std::string(kIpv6Interfaces) + ".100." + destination + ".64.3.105.102.49"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.prompt);
        Dialog d;
        TSNMPListViewPanel* panel = d.form->SetListView(d.Request(c.key, MVT_UMV), c.statusVar, "createAndGo",
                                                        c.statusVar, "destroy");
        d.form->show();
        ASSERT_TRUE(WaitRead(panel));
        MarkSets();
        TakePromptTexts();
        std::vector<std::string> prompts;
        bool stayedOpen = true;
        WhenModalShown([&](QDialog* dialog) {
            TEditsPanel* editor = EditorOf(dialog);
            for (const auto& [row, text] : c.rows) {
                Type(EditOf(editor, row), text);
            }
            for (const QString& text : c.refused) {
                QLineEdit* edit = EditOf(editor, c.refusedRow);
                if (text.contains(u'\n')) {
                    Paste(edit, text);
                } else {
                    Type(edit, text);
                }
                Click(ButtonsOf(dialog)->SetCheckedButton);
                const std::vector<std::string> shown = TakePromptTexts();
                prompts.insert(prompts.end(), shown.begin(), shown.end());
                stayedOpen = stayedOpen && dialog->isVisible();
            }
            EXPECT_TRUE(NewSets().empty()) << "nothing is sent for a refused index";
            Type(EditOf(editor, c.refusedRow), c.mended);
            Click(ButtonsOf(dialog)->SetCheckedButton);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        Click(panel->Buttons->AddButton);
        EXPECT_EQ(prompts, std::vector<std::string>(c.refused.size(), c.prompt));
        EXPECT_TRUE(stayedOpen) << "a refused Add keeps its dialog open";
        EXPECT_EQ(Written(NewSets()), std::vector<std::string>{c.created + "=4"});
        EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
        ASSERT_TRUE(WaitRead(panel));
        RawSet({{c.created, VkSyntax::integer, "6"}});
    }
    ResetSessionContext();
}
