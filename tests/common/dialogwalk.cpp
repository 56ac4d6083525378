#include "tests/common/dialogwalk.h"

#include "framework/bitmapbutton.h"
#include "framework/ctrlbtnpanel.h"
#include "framework/featureform.h"
#include "framework/featuresubdialog.h"
#include "framework/guiconfigform.h"
#include "framework/listviewpanel.h"
#include "framework/snmplistviewpanel.h"
#include "main/aboutform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "platform/reportlistview.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/modalwatch.h"
#include "tests/main/commandtest.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTabWidget>

namespace {

bool OpensDialog(const CommandRow& row) {
    return row.kind == CommandKind::About || (RunsInRecipe(row.kind) && IsWired(row));
}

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

bool FirstReadsEnded(QDialog* dialog) {
    if (const auto* form = qobject_cast<const TFeatureForm*>(dialog)) {
        return form->FirstReadsEnded();
    }
    if (const auto* form = qobject_cast<const TConfigForm*>(dialog)) {
        return form->CurrentRequest != nullptr && form->CurrentRequest->Busy == 0;
    }
    return true;
}

ShownOnceRead ShowOnceRead(const std::function<void()>& command, const std::function<void(QDialog*)>& act) {
    ShownOnceRead result;
    QElapsedTimer clock;
    bool late = false;
    const auto ready = [&](QDialog* dialog) {
        if (!clock.isValid()) {
            clock.start();
        }
        late = clock.elapsed() > kFirstReadMilliseconds;
        return FirstReadsEnded(dialog) || late;
    };
    ModalWatch watch(
        [&](QDialog* dialog) {
            if (late) {
                result.readsEnded = false;
                return;
            }
            act(dialog);
        },
        ready);
    command();
    result.shown = watch.Shown();
    return result;
}

namespace {

class WindowVisitor {
public:
    WindowVisitor(VisitedDialog& result, const WindowVisit& visit) : result_(result), visit_(visit) {}

    // The generic dialog: each view once its read has ended, with the row dialogs of a list.
    void VisitGeneric(const CommandRow& row, const CommandHost& host) {
        const ShownDialog shown = WatchGenericDialog([&] { RunCommand(row, host); }, {},
                                                     [&](TConfigForm* form, int) { VisitView(form); });
        result_.shown = shown.shown;
        for (const ShownDialog::View& view : shown.views) {
            result_.readsEnded = result_.readsEnded && view.readEnded;
        }
    }

    // Runs the command; once it shows its dialog and the dialog's first reads have ended, visits it with
    // its Add and Edit dialogs, and lets the watch close it.
    void VisitShown(const std::function<void()>& command) {
        const ShownOnceRead shown = ShowOnceRead(command, [&](QDialog* dialog) { VisitFeature(dialog); });
        result_.shown = shown.shown;
        result_.readsEnded = result_.readsEnded && shown.readsEnded;
    }

private:
    void VisitFeature(QDialog* dialog) {
        QPointer<QDialog> open(dialog);
        visit_(dialog, "");
        for (TFeatureSubDialog* sub : dialog->findChildren<TFeatureSubDialog*>()) {
            VisitModal([sub] { sub->Open(true); }, dialog, sub->windowTitle().toStdString());
            if (!open) {
                return;
            }
        }
    }

    // Runs the command, which shows a modal dialog over `over`; visits that dialog as it opens.
    void VisitModal(const std::function<void()>& command, const QDialog* over, const std::string& where) {
        ModalWatch watch([&](QDialog* dialog) { visit_(dialog, where); },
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

    void VisitView(TConfigForm* form) {
        std::string where;
        if (form->Type == cfPages) {
            where = "page " + form->PageControl->tabText(form->PageControl->currentIndex()).toStdString();
        }
        visit_(form, where);
        if (TSNMPListViewPanel* list = ShownListPanel(form)) {
            VisitRowDialogs(form, *list, where.empty() ? where : where + ", ");
        }
    }

    // The Edit dialog on the first row where the user can open it (by its button or a double click),
    // then the Add dialog where the list offers Add; each closes without writing. The list's read that
    // follows each is left to run: the dialog's close stops it and waits for its end.
    void VisitRowDialogs(TConfigForm* form, TSNMPListViewPanel& list, const std::string& where) {
        QPointer<TConfigForm> open(form);
        TCtrlBtnPanel& buttons = *list.Buttons;
        const bool editReachable = !buttons.EditButton->isHidden() || static_cast<bool>(list.OnListDblClick);
        if (editReachable && list.List->ItemCount() > 0) {
            list.List->ListView->SelectRow(0);
            VisitModal([&] { list.EditClick(buttons.EditButton); }, form, where + "Edit dialog");
        }
        if (open && !buttons.AddButton->isHidden()) {
            VisitModal([&] { buttons.AddButton->RunClick(); }, form, where + "Add dialog");
        }
    }

    VisitedDialog& result_;
    const WindowVisit& visit_;
};

} // namespace

VisitedDialog VisitDialogWindows(const AuditedDialog& dialog, const CommandHost& host,
                                 const WindowVisit& visit) {
    VisitedDialog result;
    WindowVisitor visitor(result, visit);
    const CommandRow& row = *dialog.row;
    switch (row.kind) {
    case CommandKind::Editor:
    case CommandKind::List:
    case CommandKind::Pages:
        visitor.VisitGeneric(row, host);
        break;
    case CommandKind::About:
        visitor.VisitShown([&] { ShowAboutBox(host.mainWindow); });
        break;
    default:
        visitor.VisitShown([&] { RunCommand(row, host); });
        break;
    }
    return result;
}
