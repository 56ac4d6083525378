#include "tests/textfit/dialogaudit.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/featureform.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmplistviewpanel.h"
#include "main/aboutform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "main/dialogregistry.h"
#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/waitfor.h"
#include "tests/main/commandtest.h"

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int kReadMilliseconds = 20000;

bool OpensDialog(const CommandRow& row) {
    return row.kind == CommandKind::About || (RunsInRecipe(row.kind) && IsWired(row));
}

class DialogAuditor {
public:
    DialogAuditor(DialogAudit& result, const Snapshot& snapshot) : result_(result), snapshot_(snapshot) {}

    void Audit(const QWidget* window, const std::string& where) {
        for (TextFitFinding& finding : AuditTextFit(window)) {
            result_.findings.push_back({where, std::move(finding)});
        }
        if (snapshot_) {
            snapshot_(window, where);
        }
    }

    // Runs the command; once it shows a modal dialog other than `except`, awaits the dialog's first read,
    // audits it and closes it.
    bool AuditModal(const std::function<void()>& command, const QWidget* except, const std::string& where) {
        bool shown = false;
        const auto poll = std::make_unique<QTimer>();
        poll->setInterval(5);
        QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [&, timer = poll.get()] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog == except || !dialog->isVisible()) {
                return;
            }
            timer->stop();
            shown = true;
            QPointer<QDialog> guard(dialog);
            if (!AwaitFirstRead(dialog)) {
                result_.readsEnded = false;
            }
            if (!guard.isNull()) {
                Audit(dialog, where);
                Close(dialog);
            }
        });
        poll->start();
        command();
        return shown;
    }

    // The generic dialog: each view once its read has ended, with the row dialogs of a list.
    void AuditGeneric(const CommandRow& row) {
        const ShownDialog shown = WatchGenericDialog([&] { RunCommand(row, CommandHost{}); }, {},
                                                     [&](TConfigForm* form, int) { AuditView(form); });
        result_.shown = shown.shown;
        for (const ShownDialog::View& view : shown.views) {
            result_.readsEnded = result_.readsEnded && view.readEnded;
        }
    }

private:
    // The status line of a feature dialog: written when its first read ends.
    static QString FeatureStatus(const TFeatureForm* form) {
        if (form->StatusPanel0 != nullptr) {
            return form->StatusPanel0->text();
        }
        return form->StatusBar1 != nullptr ? form->StatusBar1->currentMessage() : QString();
    }

    // Waits until the dialog's first read has ended (a dialog without requests has none).
    static bool AwaitFirstRead(QDialog* dialog) {
        QPointer<QDialog> guard(dialog);
        if (auto* form = qobject_cast<TFeatureForm*>(dialog)) {
            return WaitFor([&] { return guard.isNull() || !FeatureStatus(form).isEmpty(); },
                           kReadMilliseconds) &&
                   !guard.isNull();
        }
        return true;
    }

    // Closes the dialog; one that refuses while its data is incomplete is asked again until it closes.
    static void Close(QDialog* dialog) {
        QPointer<QDialog> guard(dialog);
        WaitFor(
            [&] {
                if (!guard.isNull() && guard->isVisible()) {
                    guard->reject();
                }
                return guard.isNull() || !guard->isVisible();
            },
            kReadMilliseconds);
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
        QPointer<TConfigForm> guard(form);
        TCtrlBtnPanel& buttons = *list.Buttons;
        const bool editReachable = !buttons.EditButton->isHidden() || static_cast<bool>(list.OnListDblClick);
        if (editReachable && list.List->ItemCount() > 0) {
            list.List->ListView->SelectRow(0);
            AuditModal([&] { list.EditClick(buttons.EditButton); }, form, where + "Edit dialog");
        }
        if (!guard.isNull() && !buttons.AddButton->isHidden()) {
            AuditModal([&] { buttons.AddButton->RunClick(); }, form, where + "Add dialog");
        }
    }

    DialogAudit& result_;
    const Snapshot& snapshot_;
};

} // namespace

std::vector<AuditedDialog> CatalogueDialogs() {
    std::vector<AuditedDialog> dialogs;
    for (const CommandRow& row : CommandCatalogue()) {
        if (OpensDialog(row)) {
            dialogs.push_back(
                {std::string(row.handler) + " (" + (row.title != nullptr ? row.title : "") + ")", &row});
        }
    }
    return dialogs;
}

DialogAudit AuditDialog(const AuditedDialog& dialog, const Snapshot& snapshot) {
    DialogAudit result;
    DialogAuditor auditor(result, snapshot);
    const CommandRow& row = *dialog.row;
    switch (row.kind) {
    case CommandKind::Editor:
    case CommandKind::List:
    case CommandKind::Pages:
        auditor.AuditGeneric(row);
        break;
    case CommandKind::About:
        result.shown = auditor.AuditModal([] { ShowAboutBox(nullptr); }, nullptr, "");
        break;
    default:
        result.shown = auditor.AuditModal([&] { RunCommand(row, CommandHost{}); }, nullptr, "");
        break;
    }
    return result;
}

std::string DescribePlacedFinding(const PlacedFinding& placed) {
    const std::string finding = DescribeFinding(placed.finding);
    return placed.where.empty() ? finding : placed.where + ": " + finding;
}
