#include "tests/textfit/dialogaudit.h"

#include "snmp/sessioncontext.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QWidgetItem>

namespace {

// The smallest screen every dialog fits at the first scale.
constexpr QSize kSmallestScreen(1280, 1024);

// A dialog larger than the smallest screen, at the first scale: its size, against the screen's.
std::vector<TextFitFinding> SizeFindings(const QWidget* window) {
    if (UiScale != 1.0) {
        return {};
    }
    const QSize size = window->frameGeometry().size();
    const std::string name = window->objectName().isEmpty() ? window->metaObject()->className()
                                                            : window->objectName().toStdString();
    const std::string text = std::to_string(size.width()) + "x" + std::to_string(size.height());
    if (size.height() > kSmallestScreen.height()) {
        return {{"dialog size", name, text, size.height(), kSmallestScreen.height()}};
    }
    if (size.width() > kSmallestScreen.width()) {
        return {{"dialog size", name, text, size.width(), kSmallestScreen.width()}};
    }
    return {};
}

// The least width the widget asks of its layout (a width the widget's policy ignores asks none).
int LeastWidthAsked(QWidget* widget) {
    return QWidgetItem(widget).minimumSize().width();
}

// A status line that would widen its dialog: a status bar, or a panel in one, that asks its layout for
// more width with its text than without it. The text is taken away for the measure and put back at once.
std::vector<TextFitFinding> StatusWidthFindings(QWidget* window) {
    std::vector<TextFitFinding> findings;
    const auto add = [&](const QWidget* widget, const QString& text, int with, int without) {
        if (with > without) {
            const std::string name = widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                                    : widget->objectName().toStdString();
            findings.push_back({"status width", name, text.toStdString(), with, without});
        }
    };
    for (QStatusBar* bar : window->findChildren<QStatusBar*>()) {
        if (!bar->isVisible() || bar->window() != window) {
            continue;
        }
        const QString message = bar->currentMessage();
        if (!message.isEmpty()) {
            const int with = LeastWidthAsked(bar);
            bar->clearMessage();
            const int without = LeastWidthAsked(bar);
            bar->showMessage(message);
            add(bar, message, with, without);
        }
        for (QLabel* panel : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString text = panel->text();
            if (!panel->isVisible() || text.isEmpty() || !message.isEmpty()) {
                continue;
            }
            const int with = LeastWidthAsked(panel);
            panel->setText(QString());
            const int without = LeastWidthAsked(panel);
            panel->setText(text);
            add(panel, text, with, without);
        }
    }
    return findings;
}

// Lets every layout take in what changed last (a status line that wraps asks its bar, the bar its
// window, the window gives the line its width): the window as the user sees it a moment later.
void SettleLayouts() {
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

// Audits each window the dialog shows, where it shows it.
class DialogAuditor {
public:
    DialogAuditor(DialogAudit& result, const Snapshot& snapshot) : result_(result), snapshot_(snapshot) {}

    void Audit(QWidget* window, const std::string& where) {
        SettleLayouts();
        for (TextFitFinding& finding : AuditTextFit(window)) {
            result_.findings.push_back({where, std::move(finding)});
        }
        for (TextFitFinding& finding : SizeFindings(window)) {
            result_.findings.push_back({where, std::move(finding)});
        }
        for (TextFitFinding& finding : StatusWidthFindings(window)) {
            result_.findings.push_back({where, std::move(finding)});
        }
        if (snapshot_) {
            snapshot_(window, where);
        }
    }

private:
    DialogAudit& result_;
    const Snapshot& snapshot_;
};

} // namespace

DialogAudit AuditDialog(const AuditedDialog& dialog, const CommandHost& host, const Snapshot& snapshot) {
    DialogAudit result;
    DialogAuditor auditor(result, snapshot);
    const VisitedDialog visited = VisitDialogWindows(
        dialog, host, [&](QWidget* window, const std::string& where) { auditor.Audit(window, where); });
    result.shown = visited.shown;
    result.readsEnded = visited.readsEnded;
    return result;
}

std::string DescribePlacedFinding(const PlacedFinding& placed) {
    const std::string finding = DescribeFinding(placed.finding);
    return placed.where.empty() ? finding : placed.where + ": " + finding;
}
