// The write audit of every dialog the menu opens, against the simulated switch of the model this process
// was started for (KMR_AUDIT_MODEL: 28 or 52). CTest runs the 28-port sweep in shards
// (KMR_AUDIT_SHARD=<shard>/<shards>, every shards-th dialog of the catalogue), each against a switch of
// its own, and the dialogs whose fields differ by model against the 52-port switch, in shards too. Every
// finding is listed with its dialog, control and case; the controls and dialogs the audit could not drive
// end the output with why, then the controls where the Enter key wrote (a write judged as any other), and
// the counts.
//
// KMR_AUDIT_ONLY=<handler>[,<handler>...] audits those dialogs alone (while looking into a few);
// KMR_AUDIT_TIMES=1 prints the CPU time each dialog took.

#include "forms/featuredialogs.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "snmp/sessioncontext.h"
#include "tests/common/dialogtest.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/taborder.h"
#include "tests/writeaudit/writeaudit.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyleHints>

namespace {

// The double-click interval of the audit's process. Every press a user makes twice comes 60 ms apart and
// stays within it; the audit's own presses of one button, case after case, come this long apart so that
// each is a deliberate press of its own, and thousands of them wait less than they would on the
// platform's 400 ms.
constexpr int kAuditDoubleClickMs = 100;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

class WriteAudit : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterFeatureDialogs); }
};

TEST_F(WriteAudit, EveryWriteCarriesWhatItsControlsShow) {
    const std::string model = Env("KMR_AUDIT_MODEL");
    ASSERT_TRUE(model == "28" || model == "52") << "KMR_AUDIT_MODEL names the switch model: 28 or 52";
    int shard = 0;
    int shards = 1;
    const QStringList shardText = QString::fromStdString(Env("KMR_AUDIT_SHARD")).split(u'/');
    if (shardText.size() == 2) {
        shard = shardText[0].toInt();
        shards = std::max(shardText[1].toInt(), 1);
    }
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(kAuditDoubleClickMs);
    UseSwitch(std::stoi(model));
    ASSERT_FALSE(ModelName.empty()) << ModelObjectId;
    UseAuditSwitch(switch_);
    // Every dialog the audit opens is walked by Tab from its first control before anything is written in
    // it: an enabled button the walk never reaches is a finding.
    UseTabOrderJudge([](QDialog* dialog) {
        std::vector<std::string> outcomes;
        for (const QPointer<QWidget>& button : CheckTabOrder(dialog).buttonsNotReached) {
            outcomes.push_back("Tab never reaches the button " + DescribeTabStop(button));
        }
        return outcomes;
    });

    CommandHost host;
    host.mainWindow = session_->Window();
    host.readStpVersion = [this] { session_->ReadStpVersion(); };
    const QStringList only = QString::fromStdString(Env("KMR_AUDIT_ONLY")).split(u',', Qt::SkipEmptyParts);
    const AuditSelection selection = SelectDialogs(shard, shards, model == "52", host);

    std::ostringstream undriven;
    std::ostringstream enterWrote;
    int enterWrites = 0;
    int audited = 0;
    int controls = 0;
    int cases = 0;
    int sets = 0;
    int findings = 0;
    int notDriven = 0;
    int ownWords = 0;
    const std::clock_t start = std::clock();
    const bool times = !Env("KMR_AUDIT_TIMES").empty();
    for (const AuditedDialog& dialog : selection.Dialogs) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(dialog.row->handler))) {
            continue;
        }
        TestPrompt().shown.clear();
        TestPrompt().answers.clear();
        TestPrompt().standing.clear();
        const std::clock_t dialogStart = std::clock();
        const DialogWriteAudit audit = AuditDialogWrites(dialog, host);
        if (times) {
            std::cout << "TIME " << static_cast<double>(std::clock() - dialogStart) / CLOCKS_PER_SEC << " "
                      << dialog.name << " " << audit.Cases << " cases" << std::endl;
        }
        ++audited;
        controls += audit.Controls;
        ownWords += audit.OwnWords;
        cases += audit.Cases;
        sets += audit.Sets;
        EXPECT_TRUE(audit.Shown) << dialog.name << ": no dialog was shown";
        EXPECT_TRUE(audit.ReadsEnded) << dialog.name << ": a first read did not end";
        for (const Undriven& each : GroupUndriven(audit.NotDriven)) {
            undriven << "\n  " << dialog.name << ": " << DescribeUndriven(each);
            ++notDriven;
        }
        for (const Undriven& each : GroupUndriven(audit.EnterWrote)) {
            enterWrote << "\n  " << dialog.name << ": " << DescribeUndriven(each);
            ++enterWrites;
        }
        std::ostringstream list;
        int found = 0;
        for (const WriteFinding& finding : audit.Findings) {
            list << "\n  " << DescribeFinding(finding);
            ++found;
        }
        findings += found;
        if (found > 0) {
            ADD_FAILURE() << dialog.name << " on the KMR-6400-" << model << ":" << list.str();
        }
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::cout << "Not driven (" << notDriven << "):" << undriven.str() << "\n";
    std::cout << "Enter wrote, judged as the write it made (" << enterWrites << "):" << enterWrote.str()
              << "\n";
    std::cout << "Audited the writes of " << audited << " dialogs of the KMR-6400-" << model << " (shard "
              << shard << " of " << shards << "; " << selection.Repeats
              << " generic commands open a view audited under another command): " << controls << " controls, "
              << cases << " cases, " << sets << " SETs, " << findings << " findings, " << notDriven
              << " not driven, " << ownWords
              << " refusals in a dialog's own words that do not name the field; " << seconds << " s of CPU."
              << std::endl;
    EXPECT_GT(audited, 0);
}
