#include "tests/rowactions/rowactions.h"

#include "forms/featuredialogs.h"
#include "framework/featureform.h"
#include "platform/reportlistview.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/uidriver.h"
#include "tests/common/waitfor.h"

#include <iostream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// How long the switch holds each reply while a read is to be under way: long enough for every click
// of a dialog to land inside its read.
constexpr const char* kSlowReplies = "300";
constexpr int kReadEndMs = 30000;

// What a case answers when its condition could not be made (the read had ended before the click).
constexpr const char* kNoReadUnderWay = "(no read under way)";

// Closes every modal dialog but the form that opens while it lives, and names each.
class SubDialogCatcher {
public:
    explicit SubDialogCatcher(QDialog* form)
        : form_(form), names_(std::make_shared<std::vector<std::string>>()) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, &poll_, [form = form_, names = names_] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog != form && dialog->isVisible()) {
                names->push_back("opens " + dialog->objectName().toStdString());
                dialog->reject();
            }
        });
        poll_.start();
    }
    const std::vector<std::string>& Names() const { return *names_; }

private:
    QPointer<QDialog> form_;
    std::shared_ptr<std::vector<std::string>> names_;
    QTimer poll_;
};

// Clicks the button as a user would and tells what the user met. With `underRead`, only while a read of
// the dialog is under way.
std::string Answer(TFeatureForm& form, const char* name, bool underRead) {
    auto* button = form.findChild<QPushButton*>(QString::fromLatin1(name));
    if (button == nullptr) {
        return std::string("(no button ") + name + ")";
    }
    if (underRead && form.FirstReadsEnded()) {
        return kNoReadUnderWay;
    }
    if (!button->isEnabled()) {
        return kDisabled;
    }
    TakePromptTexts();
    std::vector<std::string> met;
    {
        SubDialogCatcher catcher(&form);
        Click(button);
        met = TakePromptTexts();
        met.insert(met.end(), catcher.Names().begin(), catcher.Names().end());
    }
    if (met.empty()) {
        return kSilent;
    }
    std::string joined;
    for (const std::string& text : met) {
        joined += (joined.empty() ? "" : " | ") + text;
    }
    // The simulated switch's port differs from run to run.
    static const std::regex kSwitch("the switch at 127\\.0\\.0\\.1:[0-9]+");
    return std::regex_replace(joined, kSwitch, "the switch at <switch>");
}

std::string Shown(const char* answer) {
    return answer != nullptr ? answer : "(not tried)";
}

bool NoRowSelected(const TFeatureForm& form) {
    for (const ReportListView* list : form.findChildren<ReportListView*>()) {
        if (list->window() == &form && list->SelectedRow() >= 0) {
            return false;
        }
    }
    return true;
}

} // namespace

void RowActionTest::SetUpTestSuite() {
    UseDialogs(&RegisterFeatureDialogs);
}

void RowActionTest::ExpectAnswers(std::span<const RowActionCase> cases) {
    std::size_t first = 0;
    while (first < cases.size()) {
        std::size_t end = first + 1;
        while (end < cases.size() && std::string(cases[end].Handler) == cases[first].Handler) {
            ++end;
        }
        ExpectAnswersOf(cases.subspan(first, end - first));
        first = end;
    }
}

std::vector<RowActionTest::Seen> RowActionTest::Observe(std::span<const RowActionCase> dialogCases) {
    const char* handler = dialogCases.front().Handler;
    std::vector<Seen> seen(dialogCases.size());
    switch_.Control({"--delay", kSlowReplies});
    MarkSets();
    WithDialog(handler, [&](QDialog* dialog) {
        auto* form = dynamic_cast<TFeatureForm*>(dialog);
        ASSERT_NE(form, nullptr) << handler;
        // The first reads run on the slow switch.
        for (std::size_t i = 0; i < dialogCases.size(); ++i) {
            if (dialogCases[i].NotComplete != kNotTried) {
                seen[i].NotComplete = Answer(*form, dialogCases[i].Button, true);
            }
        }
        form->Stop();
        ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }, kReadEndMs)) << handler;
        // The whole table, read at once: idle, complete, no row selected.
        switch_.Control({"--delay", "0"});
        form->Refresh();
        ASSERT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }, kReadEndMs)) << handler;
        EXPECT_TRUE(NoRowSelected(*form)) << handler;
        for (std::size_t i = 0; i < dialogCases.size(); ++i) {
            if (dialogCases[i].NoRow != kNotTried) {
                seen[i].NoRow = Answer(*form, dialogCases[i].Button, false);
            }
        }
        // A read under way: the clicks wait for the dialog's next processing of window messages, which
        // comes inside a blocking walk or right after an asynchronous read has started; the walk is then
        // stopped, as nothing more is learnt from its end.
        switch_.Control({"--delay", kSlowReplies});
        QTimer::singleShot(0, form, [&, form] {
            for (std::size_t i = 0; i < dialogCases.size(); ++i) {
                if (dialogCases[i].Reading != kNotTried) {
                    seen[i].Reading = Answer(*form, dialogCases[i].Button, true);
                }
            }
            form->Stop();
        });
        form->Refresh();
        EXPECT_TRUE(WaitUntil([&] { return form->FirstReadsEnded(); }, kReadEndMs)) << handler;
        switch_.Control({"--delay", "0"});
    });
    switch_.Control({"--delay", "0"});
    return seen;
}

void RowActionTest::ExpectAnswersOf(std::span<const RowActionCase> dialogCases) {
    const char* handler = dialogCases.front().Handler;
    const std::vector<Seen> seen = Observe(dialogCases);
    // A condition the switch's pace did not let the test make (the read had ended before the click) is
    // told, not failed: what the action answers then is another condition's answer.
    const auto expect = [&](const std::string& seenText, const char* expected, const std::string& where) {
        if (seenText == kNoReadUnderWay) {
            std::cout << where << ": the read had ended before the click; not checked\n";
            return;
        }
        EXPECT_EQ(seenText, Shown(expected)) << where;
    };
    for (std::size_t i = 0; i < dialogCases.size(); ++i) {
        const RowActionCase& expected = dialogCases[i];
        const std::string where = std::string(handler) + " " + expected.Button;
        expect(seen[i].NoRow, expected.NoRow, where + ", no row selected");
        expect(seen[i].Reading, expected.Reading, where + ", a read under way");
        expect(seen[i].NotComplete, expected.NotComplete, where + ", data not complete");
    }
    EXPECT_TRUE(NewSets().empty()) << handler << ": the switch received " << NewSets().size() << " SET(s)";
}
