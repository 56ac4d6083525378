#include "tests/textfit/dialogaudit.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/featuresubdialog.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmplistviewpanel.h"
#include "main/aboutform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "platform/reportlistview.h"
#include "snmp/sessioncontext.h"
#include "tests/common/modalwatch.h"
#include "tests/main/commandtest.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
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

    // The generic dialog: each view once its read has ended, with the row dialogs of a list.
    void AuditGeneric(const CommandRow& row, const CommandHost& host) {
        const ShownDialog shown = WatchGenericDialog([&] { RunCommand(row, host); }, {},
                                                     [&](TConfigForm* form, int) { AuditView(form); });
        result_.shown = shown.shown;
        for (const ShownDialog::View& view : shown.views) {
            result_.readsEnded = result_.readsEnded && view.readEnded;
        }
    }

    // Runs the command; once it shows its dialog and the dialog's first reads have ended, audits it with
    // its Add and Edit dialogs, and lets the watch close it.
    void AuditShown(const std::function<void()>& command, const std::string& where) {
        const ShownOnceRead shown =
            ShowOnceRead(command, [&](QDialog* dialog) { AuditFeature(dialog, where); });
        result_.shown = shown.shown;
        result_.readsEnded = result_.readsEnded && shown.readsEnded;
    }

private:
    void AuditFeature(QDialog* dialog, const std::string& where) {
        QPointer<QDialog> open(dialog);
        Audit(dialog, where);
        for (TFeatureSubDialog* sub : dialog->findChildren<TFeatureSubDialog*>()) {
            AuditModal([sub] { sub->Open(true); }, dialog, sub->windowTitle().toStdString());
            if (!open) {
                return;
            }
        }
    }

    // Runs the command, which shows a modal dialog over `over`; audits that dialog as it opens.
    void AuditModal(const std::function<void()>& command, const QDialog* over, const std::string& where) {
        ModalWatch watch([&](QDialog* dialog) { Audit(dialog, where); },
                         [over](QDialog* dialog) { return dialog != over; });
        command();
    }

    static TSNMPListViewPanel* ShownListPanel(TConfigForm* form) {
        for (TSNMPListViewPanel* panel : form->findChildren<TSNMPListViewPanel*>()) {
            if (panel->Request == form->CurrentRequest && panel->isVisible()) {
                return panel;
            }
        }
        return nullptr;
    }

    void AuditView(TConfigForm* form) {
        std::string where;
        if (form->Type == cfPages) {
            where = "page " + form->PageControl->tabText(form->PageControl->currentIndex()).toStdString();
        }
        Audit(form, where);
        if (TSNMPListViewPanel* list = ShownListPanel(form)) {
            AuditRowDialogs(form, *list, where.empty() ? where : where + ", ");
        }
    }

    // The Edit dialog on the first row where the user can open it (by its button or a double click),
    // then the Add dialog where the list offers Add; each closes without writing. The list's read that
    // follows each is left to run: the dialog's close stops it and waits for its end.
    void AuditRowDialogs(TConfigForm* form, TSNMPListViewPanel& list, const std::string& where) {
        QPointer<TConfigForm> open(form);
        TCtrlBtnPanel& buttons = *list.Buttons;
        const bool editReachable = !buttons.EditButton->isHidden() || static_cast<bool>(list.OnListDblClick);
        if (editReachable && list.List->ItemCount() > 0) {
            list.List->ListView->SelectRow(0);
            AuditModal([&] { list.EditClick(buttons.EditButton); }, form, where + "Edit dialog");
        }
        if (open && !buttons.AddButton->isHidden()) {
            AuditModal([&] { buttons.AddButton->RunClick(); }, form, where + "Add dialog");
        }
    }

    DialogAudit& result_;
    const Snapshot& snapshot_;
};

} // namespace

DialogAudit AuditDialog(const AuditedDialog& dialog, const CommandHost& host, const Snapshot& snapshot) {
    DialogAudit result;
    DialogAuditor auditor(result, snapshot);
    const CommandRow& row = *dialog.row;
    switch (row.kind) {
    case CommandKind::Editor:
    case CommandKind::List:
    case CommandKind::Pages:
        auditor.AuditGeneric(row, host);
        break;
    case CommandKind::About:
        auditor.AuditShown([&] { ShowAboutBox(host.mainWindow); }, "");
        break;
    default:
        auditor.AuditShown([&] { RunCommand(row, host); }, "");
        break;
    }
    return result;
}

std::string DescribePlacedFinding(const PlacedFinding& placed) {
    const std::string finding = DescribeFinding(placed.finding);
    return placed.where.empty() ? finding : placed.where + ": " + finding;
}
