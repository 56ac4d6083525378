// Keys and pastes a field refuses, in the dialogs as their menu commands open them, against the simulated
// switch: a generic editor's number row with an input rule (ARP Aging Time) and one without (the 802.1D
// bridge's Aging Time), the VLAN ID that 802.1Q VLAN Static's Add creates a row by, and a VLAN name holding
// characters beyond Latin-1. Each case is typed (keys one at a time, each handled as a user's is) or pasted
// over the field's text; the table gives what the field shows then, the words told, and what the switch
// receives from the write that follows. A refused key or paste is never dropped without a word, never
// leaves another number behind, and the field keeps exactly what it held, which is what the write sends.

#include "forms/l2/vlanstaticform.h"
#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/editspanel.h"
#include "framework/guiconfigform.h"
#include "framework/msgpanel.h"
#include "framework/snmpeditorpanel.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "platform/reportlistview.h"
#include "snmp/vkhexform.h"
#include "tests/common/dialogtest.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"
#include "tests/framework/dialogdriver.h"
#include "tests/main/commandtest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

class RefusedInput : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterFeatureDialogs); }
};

namespace {

const std::string kArpAgingOid = "1.3.6.1.4.1.77413.11.114.1.1.3.2.4.0";
const std::string kBridgeAgingOid = "1.3.6.1.2.1.17.4.2.0";
const std::string kVlanStaticEntry = "1.3.6.1.2.1.17.7.1.4.3.1";

enum class InputField { ArpAgingTime, BridgeAgingTime, VlanId, VlanName };

enum class Way {
    Typed,  // keys at the end of the field's text, one at a time, each handled before the next
    Pasted, // pasted over the field's whole text with Ctrl+V
};

// One row of the table. Texts are UTF-8.
struct InputCase {
    InputField field;
    const char* held; // what the user typed into the field first
    Way way;
    const char* input;
    const char* shows;
    std::vector<std::string> told; // what the input is answered with
    // What the switch receives for the field from the write that follows (its value, or the VLAN ID a
    // row is created with); nullptr: nothing is written, and the write says `refusal`.
    const char* written;
    const char* refusal = nullptr;
};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Types the text at the end of the field's text, one key at a time, each handled as a user's is.
void TypeKeys(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->end(false);
    for (const QChar c : text) {
        const Qt::Key key =
            c.unicode() < 0x80 ? static_cast<Qt::Key>(QString(c).toUpper().at(0).unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
}

void PasteOver(QLineEdit* edit, const QString& text) {
    Paste(edit, text);
    QCoreApplication::processEvents();
}

// The user's text in the field: what it held emptied, then typed.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
}

void PutIn(QLineEdit* edit, const InputCase& c) {
    Retype(edit, Utf8(c.held));
    if (c.way == Way::Typed) {
        TypeKeys(edit, Utf8(c.input));
    } else {
        PasteOver(edit, Utf8(c.input));
    }
}

std::string Keyed(const char* field, const char* character, const char* takes) {
    return std::string(field) + ": The character " + character + " was not taken: the field takes " + takes +
           ", and it keeps what it held.";
}

std::string PasteRefused(const char* field, const char* text, const char* character, const char* takes) {
    return std::string(field) + ": The text \"" + text + "\" was not taken" +
           (character != nullptr ? std::string(" for the character ") + character : std::string()) +
           ": the field takes " + takes + ", and it keeps what it held.";
}

constexpr const char* kArp = "Aging Time";
constexpr const char* kArpTakes = "a whole number of at most 5 characters";
constexpr const char* kVlanId = "VLAN ID";
constexpr const char* kVlanIdTakes = "a whole number of at most 4 characters";
constexpr const char* kVlanName = "VLAN Name";

// The write's own judgement of a number row without an input rule.
constexpr const char* kBridgeAgingRefused =
    "Aging Time (10-1260): Please enter a number between 10 and 1260!";

const InputCase kInputCases[] = {
    // ARP Aging Time: a generic editor's row with the rule "%i{n0x65535l5}".
    {InputField::ArpAgingTime, "1", Way::Typed, ".", "1", {Keyed(kArp, "\".\"", kArpTakes)}, "1"},
    {InputField::ArpAgingTime, "1", Way::Typed, ",", "1", {Keyed(kArp, "\",\"", kArpTakes)}, "1"},
    {InputField::ArpAgingTime, "1", Way::Typed, " ", "1", {Keyed(kArp, "\" \"", kArpTakes)}, "1"},
    // The rest of what is typed after a refused key is typed as it comes, the refusal told.
    {InputField::ArpAgingTime, "", Way::Typed, "1.5", "15", {Keyed(kArp, "\".\"", kArpTakes)}, "15"},
    {InputField::ArpAgingTime, "", Way::Typed, "1,5", "15", {Keyed(kArp, "\",\"", kArpTakes)}, "15"},
    {InputField::ArpAgingTime, "", Way::Typed, "1.000", "1000", {Keyed(kArp, "\".\"", kArpTakes)}, "1000"},
    {InputField::ArpAgingTime, "", Way::Typed, "1 000", "1000", {Keyed(kArp, "\" \"", kArpTakes)}, "1000"},
    {InputField::ArpAgingTime,
     "12345",
     Way::Typed,
     "6",
     "12345",
     {Keyed(kArp, "\"6\"", "at most 5 characters")},
     "12345"},
    {InputField::ArpAgingTime,
     "10000",
     Way::Pasted,
     "1.000",
     "10000",
     {PasteRefused(kArp, "1.000", "\".\"", kArpTakes)},
     "10000"},
    {InputField::ArpAgingTime,
     "10000",
     Way::Pasted,
     "1x000",
     "10000",
     {PasteRefused(kArp, "1x000", "\"x\"", kArpTakes)},
     "10000"},
    {InputField::ArpAgingTime,
     "10000",
     Way::Pasted,
     "1.5",
     "10000",
     {PasteRefused(kArp, "1.5", "\".\"", kArpTakes)},
     "10000"},
    {InputField::ArpAgingTime,
     "10000",
     Way::Pasted,
     "1,5",
     "10000",
     {PasteRefused(kArp, "1,5", "\",\"", kArpTakes)},
     "10000"},
    // Digits grouped by three are one number, in every locale's way of grouping them but the point.
    {InputField::ArpAgingTime, "10000", Way::Pasted, "1,000", "1000", {}, "1000"},
    {InputField::ArpAgingTime, "720", Way::Pasted, "10 000", "10000", {}, "10000"},
    // The 802.1D bridge's Aging Time: a number row without an input rule; the write judges the number.
    {InputField::BridgeAgingTime, "300", Way::Typed, ".5", "300.5", {}, nullptr, kBridgeAgingRefused},
    {InputField::BridgeAgingTime, "300", Way::Pasted, "1.000", "1.000", {}, nullptr, kBridgeAgingRefused},
    {InputField::BridgeAgingTime, "300", Way::Pasted, "400", "400", {}, "400"},
    // 802.1Q VLAN Static's VLAN ID, which Add creates the row by ("%i{n2x4094l4}").
    {InputField::VlanId,
     "1000",
     Way::Pasted,
     "1.00",
     "1000",
     {PasteRefused(kVlanId, "1.00", "\".\"", kVlanIdTakes)},
     "1000"},
    {InputField::VlanId,
     "4001",
     Way::Pasted,
     "4.01",
     "4001",
     {PasteRefused(kVlanId, "4.01", "\".\"", kVlanIdTakes)},
     "4001"},
    {InputField::VlanId,
     "1000",
     Way::Pasted,
     "1.000",
     "1000",
     {PasteRefused(kVlanId, "1.000", "\".\"", kVlanIdTakes)},
     "1000"},
    {InputField::VlanId, "40", Way::Typed, ".", "40", {Keyed(kVlanId, "\".\"", kVlanIdTakes)}, "40"},
    {InputField::VlanId, "", Way::Typed, "1,5", "15", {Keyed(kVlanId, "\",\"", kVlanIdTakes)}, "15"},
    {InputField::VlanId,
     "4001",
     Way::Typed,
     "0",
     "4001",
     {Keyed(kVlanId, "\"0\"", "at most 4 characters")},
     "4001"},
    {InputField::VlanId, "", Way::Pasted, "1,000", "1000", {}, "1000"},
    // A VLAN name ("%s{l32}") the user typed, a paste too long for it refused: the name comes back exactly
    // as it was typed, never as "?" for each character beyond Latin-1, and Add sends it as typed (its
    // UTF-8 octets), never "??".
    {InputField::VlanName,
     "\xE5\x90\x8D\xE5\x89\x8D",
     Way::Pasted,
     "a name longer than thirty-two chars",
     "\xE5\x90\x8D\xE5\x89\x8D",
     {PasteRefused(kVlanName, "a name longer than thirty-two chars", nullptr, "at most 32 characters")},
     "\xE5\x90\x8D\xE5\x89\x8D"},
    {InputField::VlanName,
     "B\xC3\xBCro",
     Way::Pasted,
     "a name longer than thirty-two chars",
     "B\xC3\xBCro",
     {PasteRefused(kVlanName, "a name longer than thirty-two chars", nullptr, "at most 32 characters")},
     "B\xC3\xBCro"},
};

// The locales the cases run in, each the default as the dialog is built: the field's rule and the write
// read the text alike in all of them, where a locale's number reading would take "1.000" for a thousand
// (the point groups digits in German) or "1,5" for one and a half (the comma is the decimal point in German
// and French).
const QLocale kLocales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                            QLocale(QLocale::German, QLocale::Germany),
                            QLocale(QLocale::French, QLocale::France)};

// The locale is the default while this lives.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous_); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale previous_;
};

// The VLAN IDs of the rows the SETs created (their row status set to createAndGo).
std::set<std::string> CreatedVlans(const std::vector<SimSet>& sets) {
    const std::string status = kVlanStaticEntry + ".5.";
    std::set<std::string> vlans;
    for (const std::string& varbind : Written(sets)) {
        if (varbind.rfind(status, 0) == 0 && varbind.size() > 2 &&
            varbind.substr(varbind.size() - 2) == "=4") {
            vlans.insert(varbind.substr(status.size(), varbind.size() - status.size() - 2));
        }
    }
    return vlans;
}

// Whether a row of the list shows the text in its first column.
bool ListHolds(ReportListView* list, const QString& first) {
    list->Model()->Flush();
    for (int row = 0; row < list->ItemCount(); ++row) {
        if (list->ItemText(row, 0) == first) {
            return true;
        }
    }
    return false;
}

void RemoveVlan(const std::string& vlan) {
    RawSet({{kVlanStaticEntry + ".5." + vlan, VkSyntax::integer, "6"}});
}

std::string Describe(const InputCase& c) {
    return std::string(c.way == Way::Typed ? "typed \"" : "pasted \"") + c.input + "\" after \"" + c.held +
           "\"";
}

} // namespace

// Every case of the table on the generic editor's row, in each locale: the input, then Set with the row
// ticked.
TEST_F(RefusedInput, AGenericEditorsNumberRowShowsAndWritesWhatItKept) {
    const struct {
        InputField field;
        const char* handler;
        int row;
        std::string oid;
    } editors[] = {{InputField::ArpAgingTime, "ARPAgingTime1Click", 0, kArpAgingOid},
                   {InputField::BridgeAgingTime, "Information1Click", 3, kBridgeAgingOid}};
    for (const QLocale& locale : kLocales) {
        for (const auto& editor : editors) {
            SCOPED_TRACE(editor.handler);
            SCOPED_TRACE(locale.name().toStdString());
            const DefaultLocale inLocale(locale);
            const CommandRow* command = FindCommand(editor.handler);
            ASSERT_NE(command, nullptr);
            std::string first; // what the switch held, put back at the end
            bool inspected = false;
            WatchGenericDialog(
                [&] { RunCommand(*command, CommandHost{.mainWindow = session_->Window()}); },
                [&](TConfigForm* form) {
                    inspected = true;
                    auto* panel = form->findChild<TSNMPEditorPanel*>();
                    ASSERT_NE(panel, nullptr);
                    QLineEdit* edit = EditOf(panel->Editor, editor.row);
                    ASSERT_NE(edit, nullptr);
                    ASSERT_EQ(edit->locale(), locale) << "the dialog is built in the locale";
                    first = edit->text().toStdString();
                    for (const InputCase& c : kInputCases) {
                        if (c.field != editor.field) {
                            continue;
                        }
                        SCOPED_TRACE(Describe(c));
                        PutIn(edit, c);
                        EXPECT_EQ(edit->text(), Utf8(c.shows));
                        EXPECT_EQ(TakePromptTexts(), c.told);
                        MarkSets();
                        panel->Editor->Rows[static_cast<std::size_t>(editor.row)].box->setChecked(true);
                        panel->MsgPanel->MsgBar->clearMessage();
                        Click(panel->Buttons->SetCheckedButton);
                        if (c.written != nullptr) {
                            ASSERT_TRUE(WaitUntil([&] { return StatusOf(panel).startsWith("Set: "); }));
                            EXPECT_TRUE(StatusOf(panel).startsWith("Set: Ok! "))
                                << StatusOf(panel).toStdString();
                            EXPECT_EQ(Written(NewSets()),
                                      std::vector<std::string>{editor.oid + "=" + c.written});
                            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
                        } else {
                            QCoreApplication::processEvents();
                            EXPECT_EQ(Written(NewSets()), std::vector<std::string>{});
                            EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.refusal});
                        }
                        // The field goes on showing what was written, or what the user is to mend.
                        EXPECT_EQ(edit->text(), Utf8(c.written != nullptr ? c.written : c.shows));
                    }
                });
            EXPECT_TRUE(inspected);
            if (!first.empty()) {
                RawSet({{editor.oid, VkSyntax::integer, first}});
            }
        }
    }
}

// Every case of the table on 802.1Q VLAN Static's Add, in each locale: the VLAN ID (and the name) put in,
// then Add.
TEST_F(RefusedInput, VlanStaticAddCreatesTheVlanTheFieldsKept) {
    for (const QLocale& locale : kLocales) {
        SCOPED_TRACE(locale.name().toStdString());
        const DefaultLocale inLocale(locale);
        WithForm<TVlanStaticForm>("StaticForm1Click", [&](TVlanStaticForm& form) {
            auto* vid = form.Find<QLineEdit>("ED_VLANID");
            auto* name = form.Find<QLineEdit>("ED_VLANName");
            auto* add = form.Find<QPushButton>("AddBtn");
            auto* list = form.Find<ReportListView>("LV_dot1qVlanStaticEntry");
            ASSERT_EQ(vid->locale(), locale) << "the dialog is built in the locale";
            ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }));
            for (const InputCase& c : kInputCases) {
                if (c.field != InputField::VlanId && c.field != InputField::VlanName) {
                    continue;
                }
                SCOPED_TRACE(Describe(c));
                const bool byName = c.field == InputField::VlanName;
                QLineEdit* edit = byName ? name : vid;
                Retype(byName ? vid : name, byName ? QStringLiteral("300") : QString());
                PutIn(edit, c);
                EXPECT_EQ(edit->text(), Utf8(c.shows));
                EXPECT_EQ(TakePromptTexts(), c.told);
                MarkSets();
                Click(add);
                ASSERT_TRUE(WaitUntil([&] { return form.StaticTableRequest->DataComplete(); }));
                const std::vector<std::string> written = Written(NewSets());
                const std::set<std::string> created = CreatedVlans(NewSets());
                if (c.written == nullptr) {
                    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{c.refusal});
                    EXPECT_EQ(written, std::vector<std::string>{});
                    EXPECT_EQ(edit->text(), Utf8(c.shows)) << "kept for the user to mend";
                } else {
                    EXPECT_EQ(TakePromptTexts(), std::vector<std::string>{});
                    const std::string vlan = byName ? "300" : c.written;
                    EXPECT_EQ(created, std::set<std::string>{vlan});
                    if (byName) {
                        const std::string hex = OctetsToHex(c.written); // the name's UTF-8 octets
                        EXPECT_NE(
                            std::find(written.begin(), written.end(), kVlanStaticEntry + ".1.300=" + hex),
                            written.end())
                            << "the name as typed";
                    }
                    EXPECT_TRUE(ListHolds(list, QString::fromStdString(vlan)));
                }
                for (const std::string& vlan : created) {
                    RemoveVlan(vlan);
                }
            }
        });
    }
}
