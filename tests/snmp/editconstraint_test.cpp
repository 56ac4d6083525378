#include "platform/contentwidth.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/vkeditconstraint.h"
#include "snmp/vkeditvalidators.h"
#include "tests/common/scriptedprompt.h"
#include "tests/snmp/raisedcode.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Input rules on real edits of a shown window: keys are typed with QTest and the focus moves as a user
// moves it, so the change and exit handling runs as it does in a dialog.
class EditConstraintGui : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        for (QLineEdit*& edit : edits) {
            edit = new QLineEdit(window.get());
            layout->addWidget(edit);
        }
        rules = std::make_unique<VkEditConstraint>(window.get());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Focus(edits[0]);
        TestPrompt().shown.clear();
    }

    void TearDown() override {
        rules.reset();
        window.reset();
        TestPrompt().shown.clear();
    }

    static void Focus(QLineEdit* edit) {
        edit->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // Types the text into the edit that has the focus, as keys.
    static void Type(QLineEdit* edit, const char* text) {
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QCoreApplication::processEvents();
    }

    // Empties the edit that has the focus as the user does: everything selected, then deleted.
    static void Erase(QLineEdit* edit) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCoreApplication::processEvents();
    }

    // Leaves the first edit for the second, as a click would.
    void Leave() { Focus(edits[1]); }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    std::vector<QString> Shown() const {
        std::vector<QString> texts;
        for (const auto& s : TestPrompt().shown) {
            texts.push_back(s.text);
        }
        return texts;
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* edits[3] = {};
    std::unique_ptr<VkEditConstraint> rules;
};

TEST_F(EditConstraintGui, WholeNumberRuleRefusesKeysAndChecksOnExit) {
    rules->Attach("%i{n1x4094l4}", edits[0]);
    EXPECT_EQ(EditLengthLimit(edits[0]), 4);
    Type(edits[0], "12a");
    EXPECT_EQ(edits[0]->text(), "12");
    EXPECT_EQ(Shown(),
              std::vector<QString>{QStringLiteral(" The character \"a\" was not taken: the field takes a "
                                                  "whole number of at most 4 characters, and it keeps "
                                                  "what it held.")});
    TestPrompt().shown.clear();

    edits[0]->clear();
    Type(edits[0], "0");
    Leave();
    const QString range =
        QString::fromLatin1(CommonMessages.Line(8).c_str()).replace("[MIN]", "1").replace("[MAX]", "4094");
    EXPECT_EQ(Shown(), std::vector<QString>{range});
    EXPECT_EQ(edits[0]->text(), ""); // nothing accepted yet
    EXPECT_EQ(Focused(), edits[0]);

    Type(edits[0], "42");
    Leave();
    EXPECT_EQ(Focused(), edits[1]);
    EXPECT_EQ(rules->FindRule(edits[0])->AcceptedText, "42");

    Focus(edits[0]);
    Erase(edits[0]);
    Type(edits[0], "5000");
    EXPECT_EQ(edits[0]->text(), "5000");
    Leave();
    EXPECT_EQ(edits[0]->text(), "42");
    EXPECT_EQ(Focused(), edits[0]);

    // An empty text passes unless the rule requires a value.
    TestPrompt().shown.clear();
    edits[0]->clear();
    Leave();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Focused(), edits[1]);
}

// A refused text goes back to what the edit held when the user entered it, never to a text an earlier
// fill or an earlier accepted entry left in the rule: what the user then sees is what was there before
// the typing, and a later write sends that.
TEST_F(EditConstraintGui, ARefusedTextGoesBackToTheTextTheEditHeldWhenEntered) {
    rules->Attach("%i{n1x384l3}", edits[0]);
    const struct {
        const char* name;
        std::function<void()> before; // what happens before the user enters the edit
        const char* restored;
    } cases[] = {
        // A row shown (the bindings remember it), then a reset that empties the edit.
        {"a shown row, then a reset",
         [&] {
             edits[0]->setText("9");
             rules->RememberText(edits[0]);
             edits[0]->clear();
         },
         ""},
        // An accepted entry, then a fill by the program.
        {"an accepted entry, then a fill",
         [&] {
             Focus(edits[0]);
             Type(edits[0], "7");
             Leave();
             edits[0]->setText("12");
         },
         "12"},
        // A fill while the edit has the focus (a reset from the keyboard).
        {"a fill while focused",
         [&] {
             Focus(edits[0]);
             Type(edits[0], "5");
             edits[0]->setText("");
         },
         ""},
    };
    for (const auto& c : cases) {
        Focus(edits[2]);
        edits[0]->clear();
        c.before();
        if (Focused() != edits[0]) {
            Focus(edits[0]);
        }
        Erase(edits[0]);
        Type(edits[0], "385");
        TestPrompt().shown.clear();
        Leave();
        EXPECT_EQ(Shown().size(), 1u) << c.name;
        EXPECT_EQ(edits[0]->text(), QString::fromLatin1(c.restored)) << c.name;
        EXPECT_EQ(Focused(), edits[0]) << c.name;
    }
}

// The message of a refused text names the field: by the caption its owner gives, else by the label
// beside it in its form.
TEST_F(EditConstraintGui, TheRefusalNamesTheField) {
    auto form = std::make_unique<QWidget>(window.get());
    auto* rows = new QFormLayout(form.get());
    auto* port = new QLineEdit(form.get());
    rows->addRow(QStringLiteral("Port:"), port);
    window->layout()->addWidget(form.get());
    rules->Attach("%i{n1x384}", port);
    rules->Attach("%s{I}", edits[0]);
    rules->SetCaptionSource([&](const QLineEdit* edit) { return edit == edits[0] ? "Server1 IP" : ""; });

    Focus(port);
    Type(port, "385");
    Leave();
    Focus(edits[0]);
    Type(edits[0], "10.1");
    Leave();
    const QString range =
        QString::fromLatin1(CommonMessages.Line(8).c_str()).replace("[MIN]", "1").replace("[MAX]", "384");
    EXPECT_EQ(Shown(), (std::vector<QString>{"Port:" + range, "Server1 IP: Please input a valid IP."}));
    rules->Detach(port);
}

// A rule that judges a form (an address, a MAC address) names a character the edit does not show as what
// it is before its own message, which would not say what is wrong; a plain text rule leaves such a
// character to the write, which refuses it whatever the field.
TEST_F(EditConstraintGui, ARuleOfAFormNamesACharacterTheEditDoesNotShowFirst) {
    rules->SetCaptionSource([](const QLineEdit*) { return std::string("Server1 IP"); });
    const QString nbsp =
        QStringLiteral("Server1 IP: The text holds the character U+00A0 (no-break space), which "
                       "looks like a space but is not one; please type a plain space!");
    const QString shy =
        QStringLiteral("Server1 IP: The text holds the character U+00AD (soft hyphen), which the "
                       "field does not show; please remove it!");
    const struct {
        const char* rule;
        const char* typed; // Latin-1
        QString shown;     // empty: accepted on leaving
    } cases[] = {
        {"%s{I}", "10.0.0.1\xA0", nbsp},
        {"%s{I}", "10.0\xA0.0.1", nbsp},
        {"%s{M}",
         "00AABB\xAD"
         "CCDDEE",
         shy},
        {"%s{l16}", "sw\xA0itch", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rules->Attach(c.rule, edits[0]);
        TestPrompt().shown.clear();
        Focus(edits[0]);
        edits[0]->clear();
        Type(edits[0], c.typed);
        Leave();
        if (c.shown.isEmpty()) {
            EXPECT_TRUE(Shown().empty());
            EXPECT_EQ(Focused(), edits[1]);
        } else {
            EXPECT_EQ(Shown(), std::vector<QString>{c.shown});
            EXPECT_EQ(Focused(), edits[0]);
            EXPECT_TRUE(edits[0]->text().isEmpty()) << "the text the edit held when entered";
        }
        rules->Detach(edits[0]);
    }
}

TEST_F(EditConstraintGui, AdvanceAndExitCharacterMoveToTheNextControl) {
    rules->Attach("%i{n1x10l2a}", edits[0]);
    Type(edits[0], "1");
    EXPECT_EQ(Focused(), edits[0]);
    Type(edits[0], "0");
    EXPECT_EQ(Focused(), edits[1]);

    rules->AttachList("%i{n0x255l3e.}%i{n0x255l3e.}", {edits[1], edits[2]});
    Type(edits[1], "12.");
    EXPECT_EQ(edits[1]->text(), "12");
    EXPECT_EQ(Focused(), edits[2]);

    // A value that the program puts into an edit does not move the focus.
    Focus(edits[2]);
    edits[0]->setText("7");
    edits[0]->setText("10");
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), edits[2]);
}

// The move to the next control leaves no key held down: Tab pressed soon after in another window moves its
// focus on, as a press of its own, not as the repeat of a Tab still held.
TEST_F(EditConstraintGui, AMoveToTheNextControlLeavesNoKeyHeldDown) {
    rules->AttachList("%i{n0x255l3e.}%i{n0x255l3e.}", {edits[0], edits[1]});
    Type(edits[0], "12.");
    ASSERT_EQ(Focused(), edits[1]);

    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    QLineEdit* first = new QLineEdit(&other);
    QLineEdit* second = new QLineEdit(&other);
    layout->addWidget(first);
    layout->addWidget(second);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Focus(first);
    QTest::keyClick(first, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(), second);
}

TEST_F(EditConstraintGui, RequiredAndFixedLengthsAreCheckedOnExit) {
    rules->Attach("%s{l16n}", edits[0]);
    rules->Attach("%s{l16}", edits[1]);
    // Left empty as it was found, the text is the write's to judge; emptied by the user, it is refused.
    Leave();
    EXPECT_TRUE(Shown().empty());
    edits[0]->setText("abc");
    Focus(edits[0]);
    Erase(edits[0]);
    Leave();
    EXPECT_EQ(Shown(), std::vector<QString>{QString::fromLatin1(CommonMessages.Line(3).c_str())});
    EXPECT_EQ(Focused(), edits[0]);
    EXPECT_EQ(edits[0]->text(), "abc");

    TestPrompt().shown.clear();
    Type(edits[0], "x");
    Leave();
    Focus(edits[2]);
    EXPECT_TRUE(Shown().empty());

    rules->Attach("%h{l8f}", edits[2]);
    Type(edits[2], "123456g7");
    EXPECT_EQ(edits[2]->text(), "1234567");
    Focus(edits[0]);
    const QString refusedKey =
        QStringLiteral(" The character \"g\" was not taken: the field takes hexadecimal "
                       "digits of at most 8 characters, and it keeps what it held.");
    const QString fixed = QString::fromLatin1(CommonMessages.Line(7).c_str()).replace("[LEN]", "8");
    EXPECT_EQ(Shown(), (std::vector<QString>{refusedKey, fixed}));
    EXPECT_EQ(Focused(), edits[2]);
}

TEST_F(EditConstraintGui, NumberListsCountAndBoundTheirItems) {
    rules->Attach("%n.{n1x4094l3f}", edits[0]);
    EXPECT_EQ(EditLengthLimit(edits[0]), 3);
    Type(edits[0], "1.2");
    Leave();
    const QString count = QString::fromLatin1(CommonMessages.Line(10).c_str())
                              .replace("[DELIMITER]", ".")
                              .replace("[COUNT]", "3");
    EXPECT_EQ(Shown(), std::vector<QString>{count});

    rules->Attach("%n.{n1x4094}", edits[1]);
    Focus(edits[1]);
    TestPrompt().shown.clear();
    Type(edits[1], "1..2.5000");
    EXPECT_EQ(edits[1]->text(), "1.2.5000");
    Focus(edits[2]);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[0],
              QStringLiteral(" The character \".\" was not taken: the field takes numbers joined by "
                             "\".\", and it keeps what it held."));
    EXPECT_TRUE(Shown()[1].contains("between 1 and 4094"));
}

TEST_F(EditConstraintGui, AddressRuleShowsTheValidatorsMessage) {
    rules->Attach("%s{I}", edits[0]);
    for (const char* bad : {"192.168.0.256", "1.2.3", "1.2.3.x", "-1.2.3.4"}) {
        TestPrompt().shown.clear();
        Focus(edits[0]);
        edits[0]->clear();
        Type(edits[0], bad);
        Leave();
        EXPECT_EQ(Shown(), std::vector<QString>{QString::fromLatin1(kInvalidIpMessage.data())}) << bad;
        EXPECT_EQ(Focused(), edits[0]) << bad;
    }
    TestPrompt().shown.clear();
    edits[0]->clear();
    Type(edits[0], "10.0.0.1");
    Leave();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Focused(), edits[1]);
}

TEST_F(EditConstraintGui, CheckFunctionDecidesAloneWithZ) {
    rules->AttachChecked("%i{Z}", edits[0], CheckBandwidthText);
    for (const char* good : {"0", "64", "1024000"}) {
        TestPrompt().shown.clear();
        Focus(edits[0]);
        Erase(edits[0]);
        Type(edits[0], good);
        Leave();
        EXPECT_TRUE(Shown().empty()) << good;
        EXPECT_EQ(edits[0]->text(), good);
    }
    for (const char* bad : {"63", "-5", "1024001"}) {
        TestPrompt().shown.clear();
        Focus(edits[0]);
        Erase(edits[0]);
        Type(edits[0], bad);
        Leave();
        EXPECT_EQ(Shown(), std::vector<QString>{QString::fromLatin1(kBandwidthMessage.data())}) << bad;
        EXPECT_EQ(edits[0]->text(), "1024000") << bad;
        EXPECT_EQ(Focused(), edits[0]);
    }

    // A check function given without Z is never called; the type's check runs instead.
    int calls = 0;
    rules->AttachChecked("%i{n1x5}", edits[1], [&](QLineEdit*) { return ++calls > 0; });
    Focus(edits[1]);
    Type(edits[1], "9");
    Focus(edits[2]);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Focused(), edits[1]);
}

// A check function that shows no message of its own still refuses aloud: the form the edit takes,
// named by the field, so that the refusal stops the button the user pressed instead of passing unseen
// while the earlier text goes back. A check of the dialog's own that refuses silently stays silent.
TEST_F(EditConstraintGui, ASilentCheckFunctionsRefusalSaysTheFormNamingTheField) {
    rules->SetCaptionSource([](const QLineEdit*) { return std::string("TPID"); });
    const struct {
        bool (*check)(QLineEdit*);
        const char* typed;
        const char* message;
    } cases[] = {
        {CheckHex16Text, "D4B2D", " Please enter up to four hexadecimal digits, such as 8100!"},
        {CheckIpv6Text, "ABC",
         " Please enter an IPv6 address of 32 hexadecimal digits, such as "
         "20010DB8000000000000000000000001!"},
        {CheckMacText, "00112233445566",
         " Please enter a MAC address of 12 hexadecimal digits, such as "
         "00AABBCCDDEE!"},
        {CheckSubnetMaskText, "255.0.255.0",
         " Please enter a subnet mask of four numbers joined by dots, such as 255.255.255.0!"},
        {CheckMulticastIpText, "10.1.1.1", " Please enter a valid multicast IP address!"},
    };
    for (const auto& c : cases) {
        rules->AttachChecked("%s{Z}", edits[0], c.check);
        edits[0]->clear();
        TestPrompt().shown.clear();
        Focus(edits[0]);
        Type(edits[0], c.typed);
        Leave();
        EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("TPID:") + QString::fromLatin1(c.message)})
            << c.typed;
        EXPECT_EQ(edits[0]->text(), QString()) << c.typed;
        EXPECT_EQ(Focused(), edits[0]) << c.typed;
        // The write's own check of the text says the same, and keeps what was typed.
        edits[0]->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(rules->RuleBreach(edits[0]), std::optional<std::string>(c.message)) << c.typed;
    }

    rules->AttachChecked("%s{Z}", edits[0], [](QLineEdit*) { return false; });
    edits[0]->clear();
    TestPrompt().shown.clear();
    Focus(edits[0]);
    Type(edits[0], "x");
    Leave();
    EXPECT_TRUE(Shown().empty());
    edits[0]->setText(QStringLiteral("x"));
    EXPECT_EQ(rules->RuleBreach(edits[0]), std::optional<std::string>(std::string()));
}

TEST_F(EditConstraintGui, PlaceholdersAndProgramValuesNeverTrapTheFocus) {
    rules->Attach("%i{n1x10}", edits[0]);
    rules->Attach("%i{n1x10}", edits[1]);
    edits[0]->setText("(NULL)");
    EXPECT_EQ(edits[0]->text(), "(NULL)");
    Leave();
    EXPECT_TRUE(Shown().empty());

    // Values the program put there that the rule refuses: leaving them as they are is no input of the
    // user's, so nothing is refused and the focus goes on (a write judges them).
    Focus(edits[2]);
    edits[0]->setText("0");
    edits[1]->setText("0");
    Focus(edits[0]);
    TestPrompt().shown.clear();
    Leave();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Focused(), edits[1]);
    EXPECT_EQ(edits[0]->text(), "0");
    EXPECT_EQ(rules->RuleBreach(edits[0]).has_value(), true);

    // A refused entry goes back to the program's value once; leaving that is not refused again.
    Focus(edits[0]);
    Erase(edits[0]);
    Type(edits[0], "11");
    Leave();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(edits[0]->text(), "0");
    EXPECT_EQ(Focused(), edits[0]);
    Leave();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Focused(), edits[1]);

    // An edit the user cannot change is not checked.
    edits[0]->setText("0");
    edits[0]->setReadOnly(true);
    TestPrompt().shown.clear();
    Leave();
    EXPECT_TRUE(Shown().empty());
}

// Tab and Shift+Tab are never refused: a text the user typed that the rule refuses is answered and
// goes back as on any leaving, but the focus goes on where the key sends it.
TEST_F(EditConstraintGui, TabLeavesAnEditWhateverItHolds) {
    rules->Attach("%i{n1x10}", edits[1]);
    const struct {
        const char* name;
        const char* typed; // nullptr: the program's value, left as it is
        Qt::Key key;
        QLineEdit* next;
        std::size_t messages;
        const char* kept;
    } cases[] = {
        {"a refused entry, Tab", "11", Qt::Key_Tab, edits[2], 1, "5"},
        {"a refused entry, Shift+Tab", "0", Qt::Key_Backtab, edits[0], 1, "5"},
        {"a refused value of the program's, Tab", nullptr, Qt::Key_Tab, edits[2], 0, "99"},
        {"an accepted entry, Tab", "7", Qt::Key_Tab, edits[2], 0, "7"},
    };
    for (const auto& c : cases) {
        edits[1]->setText(c.typed != nullptr ? "5" : "99");
        Focus(edits[1]);
        if (c.typed != nullptr) {
            Erase(edits[1]);
            Type(edits[1], c.typed);
        }
        TestPrompt().shown.clear();
        QTest::keyClick(edits[1], c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(Focused(), c.next) << c.name;
        EXPECT_EQ(Shown().size(), c.messages) << c.name;
        EXPECT_EQ(edits[1]->text(), QString::fromLatin1(c.kept)) << c.name;
    }
}

TEST_F(EditConstraintGui, DialogHandlersRunInsideTheRule) {
    rules->Attach("%i{n1x10l2a}", edits[0]);
    int changes = 0;
    bool acceptExit = false;
    rules->SetEditHandlers(
        edits[0],
        [&](QLineEdit*) {
            ++changes;
            return false; // veto: no move to the next control
        },
        [&](QLineEdit*) { return acceptExit; });
    Type(edits[0], "1x0");
    EXPECT_EQ(changes, 2); // "1" and "10": the refused key changed nothing
    EXPECT_EQ(edits[0]->text(), "10");
    EXPECT_EQ(Focused(), edits[0]);
    Leave();
    EXPECT_EQ(edits[0]->text(), ""); // vetoed exit restores the accepted text
    acceptExit = true;
    Focus(edits[0]);
    Type(edits[0], "7");
    Leave();
    EXPECT_EQ(rules->FindRule(edits[0])->AcceptedText, "7");
}

TEST_F(EditConstraintGui, AttachDetachAndDestroyedEdits) {
    EXPECT_EQ(RaisedCode([&] { rules->Attach("%q", edits[0]); }), -2);
    EXPECT_EQ(rules->FindRule(edits[0]), nullptr);
    EXPECT_EQ(RaisedCode([&] { rules->AttachList("%i%i", {edits[0], edits[1], edits[2]}); }), -12);
    EXPECT_EQ(RaisedCode([&] { rules->AttachList("%i%x", {edits[0], edits[1]}); }), -2);
    EXPECT_EQ(rules->RuleCount(), 0);

    // The width the rule gives, unless the widest value it lets through needs more.
    rules->Attach("%u{n0x99w77}", edits[0]);
    EXPECT_EQ(edits[0]->maximumWidth(), 77);
    rules->Attach("%u{w20}", edits[0]);
    EXPECT_EQ(edits[0]->maximumWidth(), edits[0]->minimumWidth());
    EXPECT_GT(edits[0]->maximumWidth(),
              edits[0]->fontMetrics().horizontalAdvance(QStringLiteral("4294967295")));
    rules->Attach("%i", edits[0]);
    EXPECT_EQ(rules->RuleCount(), 1);
    Type(edits[0], "-1");
    EXPECT_EQ(edits[0]->text(), "-1");
    rules->Detach(edits[0]);
    rules->Detach(edits[0]);
    Type(edits[0], "ab");
    EXPECT_EQ(edits[0]->text(), "-1ab");

    rules->Attach("%i{n1x5}", edits[1]);
    edits[1]->setText("3");
    rules->RememberText(edits[1]);
    EXPECT_EQ(rules->FindRule(edits[1])->AcceptedText, "3");
    delete edits[1];
    edits[1] = nullptr;
    EXPECT_EQ(rules->RuleCount(), 0);
    Type(edits[0], "1");
}

namespace {

// The ways a user puts a whole text into an edit at once: whether each replaces a selection, whether a
// refusal can select it again (an input method sets the cursor itself once its text is handled), and
// whether one character put in that way is a text put in at once (an input method's one character is a
// key typed).
struct PutWay {
    const char* name;
    bool replacesSelection;
    bool selectsAgain;
    bool oneCharacterAtOnce;
    void (*put)(QLineEdit*, const QString&);
};

const PutWay kPutWays[] = {
    {"Ctrl+V", true, true, true,
     [](QLineEdit* edit, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
     }},
    {"the context menu's Paste", true, true, true,
     [](QLineEdit* edit, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
         for (QAction* action : menu->actions()) {
             if (action->text().startsWith(QStringLiteral("&Paste"))) {
                 action->trigger();
             }
         }
     }},
    {"a drop at the end", false, false, true,
     [](QLineEdit* edit, const QString& text) {
         QMimeData data;
         data.setText(text);
         const QPoint end(edit->width() - 2, edit->height() / 2);
         QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(edit, &enter);
         QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(edit, &drop);
     }},
    {"an input method's text", true, false, false,
     [](QLineEdit* edit, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(edit, &commit);
     }},
};

// The refusal of a text put in at once, for the character it names (none: for its length).
QString Refusal(const QString& text, const char* takes, const char* character = nullptr) {
    const QString forCharacter =
        character != nullptr ? QStringLiteral(" for the character \"%1\"").arg(QString::fromLatin1(character))
                             : QString();
    return QStringLiteral(
               "VLAN ID: The text \"%1\" was not taken%2: the field takes %3, and it keeps what it held.")
        .arg(text, forCharacter, QString::fromLatin1(takes));
}

} // namespace

// A text pasted, dropped or given by an input method is taken whole, in the form the field reads it
// (the separators of digit groups dropped), or refused naming the field and the character, the edit
// keeping exactly what it held (characters beyond Latin-1 too) with what the paste would have replaced
// selected again: never cut to the length into another number, nor judged as a key for changing one
// character of the text.
TEST_F(EditConstraintGui, APastedTextIsTakenWholeOrRefusedNamingTheFieldNeverCut) {
    rules->SetCaptionSource([](const QLineEdit*) { return std::string("VLAN ID"); });
    const char* vlanId = "a whole number of at most 4 characters";
    const char* agingTime = "a whole number of at most 5 characters";
    const QString name = QString::fromUtf16(u"\u540D\u524D"); // beyond Latin-1
    const struct {
        const char* rule;
        QString held;
        bool selected; // the held text selected, so that the paste replaces it
        QString put;
        QString shows;
        QString refusal; // empty: taken
    } cases[] = {
        {"%i{n1x4094l4}", "", false, "1 001", "1001", {}},
        {"%i{n1x4094l4}", "", false, "4,001", "4001", {}},
        {"%i{n1x4094l4}", "", false, " 100\n", "100", {}},
        {"%i{n1x4094l4}", "4094", true, "1 001", "1001", {}},
        {"%i{n0x65535l5}", "", false, "10 000", "10000", {}},
        {"%i{n0x65535l5}", "10000", true, "1,000", "1000", {}},
        {"%i{n0x65535l5}", "720", true, "100 000", "720", Refusal("100000", "at most 5 characters")},
        {"%i{n1x4094l4}", "12", false, "345", "12", Refusal("12345", "at most 4 characters")},
        {"%i{n1x4094l4}", "", false, "4.001", "", Refusal("4.001", vlanId, ".")},
        // Over a text it differs from in one character.
        {"%i{n2x4094l4}", "1000", true, "1.00", "1000", Refusal("1.00", vlanId, ".")},
        {"%i{n2x4094l4}", "4001", true, "4.01", "4001", Refusal("4.01", vlanId, ".")},
        {"%i{n0x65535l5}", "10000", true, "1.000", "10000", Refusal("1.000", agingTime, ".")},
        {"%i{n0x65535l5}", "10000", true, "1x000", "10000", Refusal("1x000", agingTime, "x")},
        {"%i{n0x65535l5}", "10000", true, "1,5", "10000", Refusal("1,5", agingTime, ",")},
        // One character put in at once.
        {"%i{n0x65535l5}", "1", false, ".", "1", Refusal("1.", agingTime, ".")},
        {"%h{l8}", "", false, "00 1A 2B 3C", "001A2B3C", {}},
        {"%s{l8}", "core", false, "-switch-1", "core", Refusal("core-switch-1", "at most 8 characters")},
        {"%s{l8}", name, false, "-switch-1", name, Refusal(name + "-switch-1", "at most 8 characters")},
    };
    for (const PutWay& way : kPutWays) {
        for (const auto& c : cases) {
            if ((c.selected && !way.replacesSelection) || (c.put.size() == 1 && !way.oneCharacterAtOnce)) {
                continue;
            }
            SCOPED_TRACE(std::string(way.name) + ": " + c.rule + " '" + c.held.toStdString() + "' + '" +
                         c.put.toStdString() + "'");
            rules->Attach(c.rule, edits[0]);
            edits[0]->setText(c.held);
            Focus(edits[0]);
            if (c.selected) {
                edits[0]->selectAll();
            } else {
                edits[0]->end(false);
            }
            TestPrompt().shown.clear();
            way.put(edits[0], c.put);
            QCoreApplication::processEvents();
            EXPECT_EQ(edits[0]->text(), c.shows);
            EXPECT_EQ(Shown(),
                      c.refusal.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.refusal});
            EXPECT_EQ(Focused(), edits[0]);
            if (!c.refusal.isEmpty() && c.selected && way.selectsAgain) {
                EXPECT_EQ(edits[0]->selectedText(), c.held);
            }
            rules->Detach(edits[0]);
        }
    }
}

// Keys: one beyond the rule's length is refused as a refused character is (the text stays, the key is
// named); a key typed over a selection replaces it; the exit character still moves on from a full edit.
// A longer value the program shows stays whole: the user may shorten it, not lengthen it; a placeholder
// widens its edit.
TEST_F(EditConstraintGui, AKeyBeyondTheLengthIsRefusedAndAProgramsValueIsNeverCut) {
    const auto beyond = [](const char* key) {
        return std::vector<QString>{
            QStringLiteral(" The character \"%1\" was not taken: the field takes at most 4 "
                           "characters, and it keeps what it held.")
                .arg(QString::fromLatin1(key))};
    };
    rules->Attach("%i{n1x4094l4}", edits[0]);
    Type(edits[0], "40945");
    EXPECT_EQ(edits[0]->text(), "4094");
    EXPECT_EQ(Shown(), beyond("5"));
    TestPrompt().shown.clear();
    edits[0]->setSelection(1, 2);
    Type(edits[0], "1");
    EXPECT_EQ(edits[0]->text(), "414");
    EXPECT_TRUE(Shown().empty());

    rules->AttachList("%i{n0x255l3e.}%i{n0x255l3e.}", {edits[1], edits[2]});
    Focus(edits[1]);
    Type(edits[1], "192.");
    EXPECT_EQ(edits[1]->text(), "192");
    EXPECT_EQ(Focused(), edits[2]);
    EXPECT_TRUE(Shown().empty());

    rules->Attach("%s{l4}", edits[0]);
    edits[0]->setText(QStringLiteral("abcdef"));
    EXPECT_EQ(edits[0]->text(), "abcdef");
    Focus(edits[0]);
    edits[0]->end(false);
    Type(edits[0], "g");
    EXPECT_EQ(edits[0]->text(), "abcdef");
    EXPECT_EQ(Shown(), beyond("g"));
    TestPrompt().shown.clear();
    QTest::keyClick(edits[0], Qt::Key_Backspace);
    EXPECT_EQ(edits[0]->text(), "abcde");
    EXPECT_TRUE(Shown().empty());

    // What the program shows for a value the switch lacks shows whole, in an edit widened to it.
    rules->Attach("%i{n1x16384l5}", edits[2]);
    edits[2]->setText(QStringLiteral("(noSuchObject)"));
    EXPECT_EQ(edits[2]->text(), "(noSuchObject)");
    EXPECT_GE(edits[2]->minimumWidth(), EditContentWidth(edits[2], {QStringLiteral("(noSuchObject)")}));
}

namespace {

// The ways a user types one character: a key, and an input method that commits one character (and sets
// the cursor itself once its text is handled).
const struct TypeWay {
    const char* name;
    bool keepsCursor;
    void (*type)(QLineEdit*, QChar);
} kTypeWays[] = {
    {"a key", true, [](QLineEdit* edit, QChar c) { QTest::keyClicks(edit, QString(c)); }},
    {"an input method's character", false,
     [](QLineEdit* edit, QChar c) {
         QInputMethodEvent commit;
         commit.setCommitString(QString(c));
         QApplication::sendEvent(edit, &commit);
     }},
};

} // namespace

// A key the field refuses is refused aloud, naming the field and the character, whatever the rest of the
// text: the edit keeps its text, its cursor and its selection, never turning the text into another number
// ("1." never becomes anything but "1"). Keys refused before the first is told are told with it, each once.
TEST_F(EditConstraintGui, ARefusedKeyIsToldNamingTheFieldAndTheCharacterAndTheEditKeepsItsText) {
    rules->SetCaptionSource([](const QLineEdit*) { return std::string("Aging Time"); });
    const auto refused = [](const char* character, const char* takes) {
        return QStringLiteral(
                   "Aging Time: The character %1 was not taken: the field takes %2, and it keeps what "
                   "it held.")
            .arg(QString::fromLatin1(character), QString::fromLatin1(takes));
    };
    const char* aging = "a whole number of at most 5 characters";
    const struct {
        const char* rule;
        const char* held;
        int cursor;   // where the cursor stands before the keys
        int selected; // characters selected from the cursor on
        const char* typed;
        const char* shows;
        std::vector<QString> told;
    } cases[] = {
        {"%i{n0x65535l5}", "1", 1, 0, ".", "1", {refused("\".\"", aging)}},
        {"%i{n0x65535l5}", "1", 1, 0, ",", "1", {refused("\",\"", aging)}},
        {"%i{n0x65535l5}", "1", 1, 0, " ", "1", {refused("\" \"", aging)}},
        {"%i{n0x65535l5}", "1", 1, 0, "x", "1", {refused("\"x\"", aging)}},
        {"%i{n0x65535l5}", "100", 1, 0, ".", "100", {refused("\".\"", aging)}},
        {"%i{n0x65535l5}", "100", 1, 2, ",", "100", {refused("\",\"", aging)}},
        {"%i{n0x65535l5}", "", 0, 0, "-", "-", {}},
        {"%u{l5}",
         "",
         0,
         0,
         "-",
         "",
         {refused("\"-\"", "a whole number without a sign of at most 5 characters")}},
        {"%f{l8}", "1.5", 3, 0, ".", "1.5", {refused("\".\"", "a number of at most 8 characters")}},
        {"%i{n0x65535l5}", "12345", 5, 0, "6", "12345", {refused("\"6\"", "at most 5 characters")}},
        // Typed quickly, before the first refusal is told: told together, each once.
        {"%i{n0x65535l5}", "1", 1, 0, "..", "1", {refused("\".\"", aging)}},
        {"%i{n0x65535l5}", "1", 1, 0, ".,", "1", {refused("\".\"", aging) + "\n" + refused("\",\"", aging)}},
    };
    for (const TypeWay& way : kTypeWays) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.rule + " '" + c.held + "' + '" + c.typed + "'");
            rules->Attach(c.rule, edits[0]);
            edits[0]->setText(QString::fromLatin1(c.held));
            Focus(edits[0]);
            edits[0]->setSelection(c.cursor, c.selected);
            if (c.selected == 0) {
                edits[0]->setCursorPosition(c.cursor);
            }
            TestPrompt().shown.clear();
            for (const char typed : std::string(c.typed)) {
                way.type(edits[0], QChar::fromLatin1(typed));
            }
            EXPECT_EQ(edits[0]->text(), QString::fromLatin1(c.shows));
            QCoreApplication::processEvents();
            EXPECT_EQ(Shown(), c.told);
            EXPECT_EQ(edits[0]->text(), QString::fromLatin1(c.shows));
            EXPECT_EQ(Focused(), edits[0]);
            if (!c.told.empty() && way.keepsCursor) {
                EXPECT_EQ(edits[0]->selectionStart(), c.selected > 0 ? c.cursor : -1);
                EXPECT_EQ(edits[0]->selectedText().size(), c.selected);
                EXPECT_EQ(edits[0]->cursorPosition(), c.cursor + c.selected);
            }
            rules->Detach(edits[0]);
        }
    }
}

// A refused change and a refused text on leaving give the edit back exactly the text it held, as it held
// it: characters beyond Latin-1 stay themselves, never "?".
TEST_F(EditConstraintGui, ARefusalGivesTheTextBackExactlyAsTheEditHeldIt) {
    const QString name = QString::fromUtf16(u"\u540D\u524D \u03A9"); // 9 octets of UTF-8
    rules->Attach("%s{l10}", edits[0]);
    edits[0]->setText(name);
    Focus(edits[0]);
    edits[0]->end(false);
    Type(edits[0], "xy");
    EXPECT_EQ(edits[0]->text(), name + "x");
    EXPECT_EQ(Shown().size(), 1u);
    edits[0]->setText(name);
    edits[0]->end(false);
    TestPrompt().shown.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("-core-switch"));
    QTest::keyClick(edits[0], Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(edits[0]->text(), name);
    EXPECT_EQ(Shown().size(), 1u);

    // An address the user typed over a text the edit held when entered: refused on leaving, that text back.
    rules->Attach("%s{I}", edits[1]);
    edits[1]->setText(name);
    Focus(edits[1]);
    Erase(edits[1]);
    Type(edits[1], "10.1");
    TestPrompt().shown.clear();
    Focus(edits[2]);
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral("Please input a valid IP.")});
    EXPECT_EQ(edits[1]->text(), name);
    EXPECT_EQ(Focused(), edits[1]);
}

// A value read that is no UTF-8 text shows one character per octet; the user's keys are judged against
// the characters it shows, converted as the user's own are: a Backspace shortens it, never refused as a
// key that made it longer than the rule takes, and a key beyond the length is still named.
TEST_F(EditConstraintGui, AValueReadThatIsNoUtf8TextIsEditedAsTheCharactersItShows) {
    rules->Attach("%s{l5}", edits[0]);
    ShowBytesInEdit(edits[0], "\xE9\xE9\xE9\xE9"); // shows four "\u00E9", eight octets as UTF-8
    ASSERT_EQ(edits[0]->text(), QString(4, QChar(0xE9)));
    Focus(edits[0]);
    edits[0]->end(false);
    TestPrompt().shown.clear();
    QTest::keyClick(edits[0], Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(edits[0]->text(), QString(3, QChar(0xE9)));
    EXPECT_TRUE(Shown().empty());
    Type(edits[0], "x");
    EXPECT_EQ(edits[0]->text(), QString(3, QChar(0xE9)));
    EXPECT_EQ(Shown(), std::vector<QString>{QStringLiteral(" The character \"x\" was not taken: the field "
                                                           "takes at most 5 characters, and it keeps what it "
                                                           "held.")});
}
