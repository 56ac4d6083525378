// The write audit of every dialog the menu opens, against the simulated switch of the model this process
// was started for (KMR_AUDIT_MODEL: 28 or 52). CTest runs the 28-port sweep in shards
// (KMR_AUDIT_SHARD=<shard>/<shards>, every shards-th dialog of the catalogue), each against a switch of
// its own, and the dialogs whose fields differ by model against the 52-port switch, in shards too. Every
// finding is listed with its dialog, control and case; the controls and dialogs the audit could not drive
// end the output with why, then the controls where the Enter key wrote (a write judged as any other), and
// the counts.
//
// KMR_AUDIT_QUEUE=<file>: instead of a shard, the process takes the dialogs one after the other from a queue
// that the processes auditing the same model share (the file counts the dialogs taken), so that they all end
// at about the same time; it lists the dialogs it took, in order.
//
// KMR_AUDIT_ONLY=<handler>[,<handler>...] audits those dialogs alone (while looking into a few);
// KMR_AUDIT_TIMES=1 prints the processor time and the time in all that each dialog took.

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
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyleHints>

namespace {

// The double-click interval of the audit's process. Every press a user makes twice comes 60 ms apart and
// stays within it (the press guard judges the two by their stamps, exactly 60 ms apart); the audit's own
// presses of one button, case after case, come this long apart (and the test driver's margin beyond it)
// so that each is a deliberate press of its own, and thousands of them wait less than they would on the
// platform's 400 ms.
constexpr int kAuditDoubleClickMs = 70;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The position of the next dialog the process takes from the queue in the file, of `count`; none once all
// are taken. The file holds the number taken so far, read and written under a lock.
std::optional<std::size_t> TakeFromQueue(const std::string& path, std::size_t count) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) {
        ADD_FAILURE() << "the queue " << path << " cannot be taken from";
        if (fd >= 0) {
            close(fd);
        }
        return std::nullopt;
    }
    char text[32] = {};
    const ssize_t read = pread(fd, text, sizeof(text) - 1, 0);
    const std::size_t taken = read > 0 ? std::strtoul(text, nullptr, 10) : 0;
    std::optional<std::size_t> next;
    if (taken < count) {
        next = taken;
        const std::string now = std::to_string(taken + 1);
        if (pwrite(fd, now.data(), now.size(), 0) != static_cast<ssize_t>(now.size()) ||
            ftruncate(fd, static_cast<off_t>(now.size())) != 0) {
            ADD_FAILURE() << "the queue " << path << " cannot be written";
            next.reset();
        }
    }
    flock(fd, LOCK_UN);
    close(fd);
    return next;
}

} // namespace

class WriteAudit : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterFeatureDialogs); }
};

// The windows the audit opens are painted when they are shown and take no repaint after that: what the
// audit judges it reads from the widgets, never from their pixels (how the dialogs paint is the text-fit
// audit's), and repainting for every key typed and every line shown cost a quarter of a worker's processor
// time.
class PaintedWhenShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && widget->isWindow()) {
                widget->setUpdatesEnabled(false);
            }
        }
        return false;
    }
};

TEST_F(WriteAudit, EveryWriteCarriesWhatItsControlsShow) {
    PaintedWhenShown paintedWhenShown;
    QCoreApplication::instance()->installEventFilter(&paintedWhenShown);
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
    const std::string queue = Env("KMR_AUDIT_QUEUE");
    if (!queue.empty()) {
        shard = 0;
        shards = 1;
    }
    const AuditSelection selection = SelectDialogs(shard, shards, model == "52", host);
    // The dialogs of the shard in turn, or those the queue gives.
    std::size_t nextInShard = 0;
    const auto nextDialog = [&]() -> const AuditedDialog* {
        const std::optional<std::size_t> next = queue.empty()
                                                    ? std::optional<std::size_t>(nextInShard++)
                                                    : TakeFromQueue(queue, selection.Dialogs.size());
        return next && *next < selection.Dialogs.size() ? &selection.Dialogs[*next] : nullptr;
    };
    std::string taken;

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
    for (const AuditedDialog* next = nextDialog(); next != nullptr; next = nextDialog()) {
        const AuditedDialog& dialog = *next;
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(dialog.row->handler))) {
            continue;
        }
        taken += (taken.empty() ? "" : ",") + std::string(dialog.row->handler);
        TestPrompt().shown.clear();
        TestPrompt().answers.clear();
        TestPrompt().standing.clear();
        const std::clock_t dialogStart = std::clock();
        const auto dialogStarted = std::chrono::steady_clock::now();
        const DialogWriteAudit audit = AuditDialogWrites(dialog, host);
        if (times) {
            std::cout
                << "TIME " << static_cast<double>(std::clock() - dialogStart) / CLOCKS_PER_SEC
                << " s of CPU, "
                << std::chrono::duration<double>(std::chrono::steady_clock::now() - dialogStarted).count()
                << " s in all: " << dialog.name << " " << audit.Cases << " cases" << std::endl;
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
    if (!queue.empty()) {
        std::cout << "Taken from the queue, in order (KMR_AUDIT_ONLY audits them again): " << taken << "\n";
    }
    std::cout << "Audited the writes of " << audited << " dialogs of the KMR-6400-" << model
              << (queue.empty() ? " (shard " + std::to_string(shard) + " of " + std::to_string(shards)
                                : std::string(" (from a shared queue"))
              << "; " << selection.Repeats
              << " generic commands open a view audited under another command): " << controls << " controls, "
              << cases << " cases, " << sets << " SETs, " << findings << " findings, " << notDriven
              << " not driven, " << ownWords
              << " refusals in a dialog's own words that do not name the field; " << seconds << " s of CPU."
              << std::endl;
    EXPECT_GT(audited, 0);
}
