// Tab through every window of every dialog the menu opens, against the simulated 28-port switch: from
// the first control of each window, Tab must reach every control and button in reading order and come
// back round, and Shift+Tab go back the same way (tests/common/taborder.h). Each window is walked once
// its first reads have ended, as the text-fit audit reaches it: the generic views page by page with
// their Add and Edit dialogs, the feature dialogs page by page, with the first row of each list
// selected, and with their Add and Edit dialogs.
//
// KMR_TAB_SHARD=<k>/<n> walks every n-th dialog of the menu from the k-th (CTest runs the shards side
// by side); KMR_AUDIT_STACKED=1 walks the feature and DDM dialogs alone, on a stacked switch whose port
// grids show eight units; KMR_AUDIT_ONLY=<handler>[,<handler>...] walks those dialogs alone.

#include "forms/featuredialogs.h"
#include "framework/guiconfigform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/dialogtest.h"
#include "tests/common/dialogwalk.h"
#include "tests/common/scriptedprompt.h"
#include "tests/common/taborder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The shard this process walks: {k, n}; {0, 1} without one.
std::pair<std::size_t, std::size_t> Shard() {
    const QStringList parts = QString::fromStdString(Env("KMR_TAB_SHARD")).split(u'/');
    if (parts.size() != 2 || parts[1].toUInt() == 0) {
        return {0, 1};
    }
    return {parts[0].toUInt(), parts[1].toUInt()};
}

void Check(QWidget* window, const std::string& where, std::ostringstream& faults) {
    for (const std::string& finding : CheckTabOrder(window).Findings()) {
        faults << "\n  " << (where.empty() ? "" : where + ": ") << finding;
    }
}

// The window as it is shown, then each further page of its page controls in turn (the pages of a
// generic dialog are views of their own, each visited already).
void CheckEveryPage(QWidget* window, const std::string& where, std::ostringstream& faults) {
    Check(window, where, faults);
    if (qobject_cast<TConfigForm*>(window) != nullptr) {
        return;
    }
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        if (!pages->isVisible() || !pages->tabBar()->isVisible()) {
            continue;
        }
        const int shown = pages->currentIndex();
        for (int k = 0; k < pages->count(); ++k) {
            if (k == shown || !pages->isTabEnabled(k) || !pages->isTabVisible(k)) {
                continue;
            }
            pages->setCurrentIndex(k);
            Check(window, (where.empty() ? "" : where + ", ") + "page " + pages->tabText(k).toStdString(),
                  faults);
        }
        pages->setCurrentIndex(shown);
    }
}

// A feature dialog as it opens, then with the first row of each of its lists selected (an editor that
// takes input only for a selected row, locked index fields).
void CheckEveryMode(QWidget* window, const std::string& where, std::ostringstream& faults) {
    CheckEveryPage(window, where, faults);
    if (qobject_cast<TConfigForm*>(window) != nullptr) {
        return;
    }
    for (ReportListView* list : window->findChildren<ReportListView*>()) {
        if (!list->isVisible() || list->ItemCount() == 0) {
            continue;
        }
        list->SelectRow(0);
        CheckEveryPage(window,
                       (where.empty() ? "" : where + ", ") + "a row of " + list->objectName().toStdString(),
                       faults);
        list->SelectRow(-1);
    }
}

bool IsFeatureDialog(const CommandRow& row) {
    return row.kind == CommandKind::FeatureDialog || row.kind == CommandKind::DdmDialog;
}

} // namespace

class DialogTabOrder : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterFeatureDialogs); }
};

TEST_F(DialogTabOrder, TabReachesEveryControlOfEveryDialogInReadingOrder) {
    CommandHost host;
    host.mainWindow = session_->Window();
    host.readStpVersion = [this] { session_->ReadStpVersion(); };
    const QStringList only = QString::fromStdString(Env("KMR_AUDIT_ONLY")).split(u',', Qt::SkipEmptyParts);
    const auto [shard, shards] = Shard();
    const bool stacked = Env("KMR_AUDIT_STACKED") == "1";
    if (stacked) {
        ASSERT_EQ(StackingMode, "enabled");
    }
    qint64 checking = 0;
    int walked = 0;
    int windows = 0;
    int failedDialogs = 0;
    int failedFeatureDialogs = 0;
    int featureDialogs = 0;
    std::size_t position = 0;
    for (const AuditedDialog& dialog : CatalogueDialogs()) {
        if (position++ % shards != shard || (stacked && !IsFeatureDialog(*dialog.row))) {
            continue;
        }
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(dialog.row->handler))) {
            continue;
        }
        TestPrompt().shown.clear();
        std::ostringstream faults;
        const VisitedDialog visited =
            VisitDialogWindows(dialog, host, [&](QWidget* window, const std::string& where) {
                ++windows;
                QElapsedTimer clock;
                clock.start();
                CheckEveryMode(window, where, faults);
                checking += clock.elapsed();
            });
        ++walked;
        featureDialogs += IsFeatureDialog(*dialog.row) ? 1 : 0;
        EXPECT_TRUE(visited.shown) << dialog.name << ": no dialog was shown";
        EXPECT_TRUE(visited.readsEnded) << dialog.name << ": a first read did not end";
        if (!faults.str().empty()) {
            ++failedDialogs;
            failedFeatureDialogs += IsFeatureDialog(*dialog.row) ? 1 : 0;
            ADD_FAILURE() << dialog.name << ":" << faults.str();
        }
    }
    std::cout << "Walked " << windows << " windows of " << walked << " dialogs (" << featureDialogs
              << " feature dialogs); Tab failed in " << failedDialogs << " dialogs (" << failedFeatureDialogs
              << " feature dialogs); " << checking << " ms in the walks." << std::endl;
    EXPECT_GT(walked, 0);
}
