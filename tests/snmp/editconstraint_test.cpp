#include "snmp/messagetables.h"
#include "snmp/vkeditconstraint.h"
#include "snmp/vkeditvalidators.h"
#include "tests/common/scriptedprompt.h"
#include "tests/snmp/raisedcode.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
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

TEST_F(EditConstraintGui, WholeNumberRuleFiltersKeysAndChecksOnExit) {
    rules->Attach("%i{n1x4094l4}", edits[0]);
    EXPECT_EQ(edits[0]->maxLength(), 4);
    Type(edits[0], "12a");
    EXPECT_EQ(edits[0]->text(), "12");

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
    const QString fixed = QString::fromLatin1(CommonMessages.Line(7).c_str()).replace("[LEN]", "8");
    EXPECT_EQ(Shown(), std::vector<QString>{fixed});
    EXPECT_EQ(Focused(), edits[2]);
}

TEST_F(EditConstraintGui, NumberListsCountAndBoundTheirItems) {
    rules->Attach("%n.{n1x4094l3f}", edits[0]);
    EXPECT_EQ(edits[0]->maxLength(), 3);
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
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(Shown()[0].contains("between 1 and 4094"));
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
    EXPECT_EQ(changes, 3); // "1", "1" again once the refused key is removed, "10"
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
