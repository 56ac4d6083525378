// The text-fit audit of every dialog the menu opens, against the simulated switch of the model this
// process was started for (KMR_AUDIT_MODEL: 28 or 52) at the screen scale KMR6400_UI_SCALE (1.0 or
// 1.25). CTest runs one process per model and scale, and one on a stacked switch (KMR_AUDIT_STACKED=1)
// for the feature and DDM dialogs alone. Every dialog whose texts are cut is listed with each offender;
// the counts per kind end the output.
//
// KMR_AUDIT_AGENT says what answers at the session's address (at the first scale, on the 28-port model):
// - "standard": a switch without the private MIB (the fixture's switch serves the standard MIBs alone,
//   tools/simswitch --standard-only): every read of the maker's objects finds none;
// - "silent": nothing: the session values are read from the fixture's switch, then the session is
//   aimed at a port where no agent answers, and every request of a dialog gets a short time-out as the
//   dialog is shown (SilentTimeouts), so that every read ends by its time-out soon.
// These are where the longest status lines arise: none may be cut or widen its dialog.
//
// KMR_AUDIT_ONLY=<handler>[,<handler>...] audits those dialogs alone (while looking into a few).
//
// KMR_TEXTFIT_SHOTS=<folder> with KMR_TEXTFIT_SHOTS_OF=<handler>[,<handler>...] also saves a picture of
// each window the audit saw of those dialogs as <handler>-<model>-<scale>-<n>.png (n counting from 0 in
// the audit's order), for looking at them under a real X server.

#include "forms/featuredialogs.h"
#include "framework/featureform.h"
#include "framework/guiconfigform.h"
#include "framework/unitportgrid.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "platform/uiscale.h"
#include "snmp/sessioncontext.h"
#include "snmp/snmpsession.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/dialogtest.h"
#include "tests/common/scriptedprompt.h"
#include "tests/snmp/udprelay.h"
#include "tests/textfit/dialogaudit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// The time-out of the silent run, in units of 10 ms, without retries: every read ends after 20 ms (no
// answer ever comes, so no time-out is too short).
constexpr int32_t kSilentTimeout = 2;

// The silent run's time-out for every request of a dialog, also where the dialog gives a request a
// longer one of its own: set as the dialog is shown, before its first reads start. The texts a time-out
// gives are the same; the run does not wait seconds for them.
class SilentTimeouts : public QObject {
public:
    SilentTimeouts() { qApp->installEventFilter(this); }
    ~SilentTimeouts() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (const auto* feature = qobject_cast<const TFeatureForm*>(watched)) {
            for (VkSNMPRequest* request : feature->Requests()) {
                Shorten(*request);
            }
        } else if (const auto* generic = qobject_cast<const TConfigForm*>(watched)) {
            for (VkSNMPRequest* request : generic->Requests) {
                Shorten(*request);
            }
        }
        return false;
    }

private:
    static void Shorten(VkSNMPRequest& request) {
        request.Timeout = std::min(request.Timeout, kSilentTimeout);
        request.Retries = 0;
    }
};

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Saves pictures of the dialogs named in KMR_TEXTFIT_SHOTS_OF, when a folder is given.
class Snapshots {
public:
    Snapshots(std::string model, double scale)
        : folder_(QString::fromStdString(Env("KMR_TEXTFIT_SHOTS"))),
          handlers_(QString::fromStdString(Env("KMR_TEXTFIT_SHOTS_OF")).split(u',', Qt::SkipEmptyParts)),
          suffix_(QString::fromStdString(model) + u'-' + QString::number(scale)) {}

    Snapshot For(const char* handler) const {
        const QString name = QString::fromLatin1(handler);
        if (folder_.isEmpty() || !handlers_.contains(name)) {
            return {};
        }
        QDir().mkpath(folder_);
        auto count = std::make_shared<int>(0);
        return [this, name, count](const QWidget* window, const std::string&) {
            const QString file =
                QStringLiteral("%1/%2-%3-%4.png").arg(folder_, name, suffix_).arg((*count)++);
            const_cast<QWidget*>(window)->grab().save(file);
        };
    }

private:
    QString folder_;
    QStringList handlers_;
    QString suffix_;
};

} // namespace

class DialogTextFit : public DialogTest {
protected:
    static void SetUpTestSuite() { UseDialogs(&RegisterFeatureDialogs); }
};

TEST_F(DialogTextFit, NoTextOfAnyDialogIsCut) {
    const std::string model = Env("KMR_AUDIT_MODEL");
    ASSERT_TRUE(model == "28" || model == "52") << "KMR_AUDIT_MODEL names the switch model: 28 or 52";
    UseSwitch(std::stoi(model));
    UiScale = ScreenUiScale();
    ASSERT_FALSE(ModelName.empty()) << ModelObjectId;
    const std::string agent = Env("KMR_AUDIT_AGENT");
    ASSERT_TRUE(agent.empty() || agent == "standard" || agent == "silent")
        << "KMR_AUDIT_AGENT is standard, silent or not set";
    const bool stacked = Env("KMR_AUDIT_STACKED") == "1";
    if (agent != "standard") {
        ASSERT_EQ(StackingMode, stacked ? "enabled" : "disabled");
    }
    if (stacked) {
        ASSERT_EQ(SessionStackUnits().size(), 8u) << "the stacked switch has eight units";
    }
    std::unique_ptr<UdpRelay> silent;
    std::unique_ptr<SilentTimeouts> shortTimeouts;
    if (agent == "silent") {
        silent = std::make_unique<UdpRelay>();
        SnmpDefaults.Device.Port = silent->Port();
        SnmpDefaults.Timeout = kSilentTimeout;
        SnmpDefaults.Retries = 0;
        shortTimeouts = std::make_unique<SilentTimeouts>();
    }

    CommandHost host;
    host.mainWindow = session_->Window();
    host.readStpVersion = [this] { session_->ReadStpVersion(); };
    const Snapshots snapshots(model, UiScale);
    const QStringList only = QString::fromStdString(Env("KMR_AUDIT_ONLY")).split(u',', Qt::SkipEmptyParts);
    std::map<std::string, int> perKind;
    int audited = 0;
    for (const AuditedDialog& dialog : CatalogueDialogs()) {
        if (stacked && dialog.row->kind != CommandKind::FeatureDialog &&
            dialog.row->kind != CommandKind::DdmDialog) {
            continue;
        }
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(dialog.row->handler))) {
            continue;
        }
        TestPrompt().shown.clear();
        const DialogAudit audit = AuditDialog(dialog, host, snapshots.For(dialog.row->handler));
        ++audited;
        EXPECT_TRUE(audit.shown) << dialog.name << ": no dialog was shown";
        EXPECT_TRUE(audit.readsEnded) << dialog.name << ": a first read did not end";
        if (audit.findings.empty()) {
            continue;
        }
        std::ostringstream list;
        for (const PlacedFinding& placed : audit.findings) {
            list << "\n  " << DescribePlacedFinding(placed);
            ++perKind[placed.finding.kind];
        }
        ADD_FAILURE() << dialog.name << " at UiScale " << UiScale << " on the KMR-6400-" << model
                      << " cuts texts:" << list.str();
    }
    std::cout << "Audited " << audited << " dialogs of the " << (stacked ? "stacked " : "") << "KMR-6400-"
              << model << (agent.empty() ? "" : " (" + agent + " agent)") << " at UiScale " << UiScale << ".";
    for (const auto& [kind, count] : perKind) {
        std::cout << " " << kind << ": " << count << ";";
    }
    std::cout << std::endl;
    EXPECT_GT(audited, stacked || !only.isEmpty() ? 0 : 500);
}
