#include "tests/writeaudit/writeaudit.h"

#include "framework/featureform.h"
#include "framework/guiconfigform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "main/dialogregistry.h"
#include "mib/mibdictionary.h"
#include "tests/common/modalwatch.h"
#include "tests/main/commandtest.h"
#include "tests/writeaudit/featureaudit.h"
#include "tests/writeaudit/genericaudit.h"

#include <algorithm>
#include <memory>
#include <set>

#include <QDialog>
#include <QTabWidget>

namespace {

bool IsGeneric(CommandKind kind) {
    return kind == CommandKind::Editor || kind == CommandKind::List || kind == CommandKind::Pages;
}

// What makes two generic views the same view: their arrays, kinds, Add and Delete, buttons and row rules.
std::string ViewSignature(const CommandRow& row) {
    std::string signature = CommandKindName(row.kind);
    for (const PanelSpec& panel : row.Panels()) {
        signature += "|" + std::to_string(static_cast<int>(panel.view)) + ":" +
                     (panel.arrayKey ? panel.arrayKey : "") + ":" + std::to_string(panel.listKind) + ":" +
                     std::to_string(panel.indexCount) + ":" + std::to_string(panel.addDelete.addPos) +
                     (panel.addDelete.addValue ? panel.addDelete.addValue : "") + ":" +
                     std::to_string(panel.addDelete.deletePos) +
                     (panel.addDelete.deleteValue ? panel.addDelete.deleteValue : "") + ":" +
                     std::to_string(static_cast<int>(panel.request)) + ":" +
                     std::to_string(panel.editHidden) + std::to_string(panel.doubleClickOff) +
                     std::to_string(panel.addDeleteHidden);
        for (const RowRule& rule : panel.rows) {
            signature += "/" + std::to_string(static_cast<int>(rule.kind)) + "," + std::to_string(rule.var) +
                         "," + (rule.format ? rule.format : "") + "," + (rule.check ? rule.check : "");
        }
    }
    return signature;
}

// The first variables of the 52-port arrays of the per-model pairs: a request that reads one differs by
// model.
const std::set<std::string>& PerModelOids() {
    static const std::set<std::string> oids = [] {
        std::set<std::string> found;
        for (const MibArray* array : MibArrays()) {
            if (array->IsPerModel() && array->defs52 != nullptr && array->defs52[0].oid != nullptr) {
                found.insert(array->defs52[0].oid);
            }
        }
        return found;
    }();
    return oids;
}

// Whether a feature dialog has a request over a per-model array on the connected switch: the dialog is
// built (nothing is read before it is shown) and looked at.
bool FeatureDialogDiffersByModel(const CommandRow& row, const CommandHost& host) {
    const FeatureDialogFactory factory = FindFeatureDialog(row.dialog.className ? row.dialog.className : "");
    if (factory == nullptr) {
        return false;
    }
    if (row.dialog.presetName != nullptr) {
        FindPreset(row.dialog.presetName)(row.dialog.presetValue);
    }
    std::unique_ptr<QDialog> dialog(factory(host.mainWindow, row.dialog));
    auto* form = dynamic_cast<TFeatureForm*>(dialog.get());
    if (form == nullptr) {
        return false;
    }
    for (FeatureRequest* request : form->Requests()) {
        if (request->VarList.Count() > 0 && PerModelOids().count(request->VarList.Item(0).oid) > 0) {
            return true;
        }
    }
    return false;
}

DialogWriteAudit AuditShownWrites(const AuditedDialog& dialog, const CommandHost& host) {
    DialogWriteAudit audit;
    const CommandRow& row = *dialog.row;
    if (IsGeneric(row.kind)) {
        const ShownDialog shown = WatchGenericDialog([&] { RunCommand(row, host); }, {},
                                                     [&](TConfigForm* form, int view) {
                                                         if (view == 0) {
                                                             JudgeTabOrder(form, "", audit);
                                                         }
                                                         AuditGenericView(form, PageCaption(form), audit);
                                                     });
        audit.Shown = shown.shown;
        for (const ShownDialog::View& view : shown.views) {
            audit.ReadsEnded = audit.ReadsEnded && view.readEnded;
        }
        return audit;
    }
    const ShownOnceRead shown = ShowOnceRead([&] { RunCommand(row, host); },
                                             [&](QDialog* shownDialog) {
                                                 JudgeTabOrder(shownDialog, "", audit);
                                                 if (auto* form = qobject_cast<TConfigForm*>(shownDialog)) {
                                                     AuditGenericView(form, PageCaption(form), audit);
                                                 } else {
                                                     AuditFeatureDialog(shownDialog, audit);
                                                 }
                                             });
    audit.Shown = shown.shown;
    audit.ReadsEnded = shown.readsEnded;
    return audit;
}

// Opens the dialog again with its first read slowed and types before it answers (pressing Set then with
// `press`).
void TypeBeforeFirstRead(const CommandRow& row, const CommandHost& host, bool press,
                         DialogWriteAudit& audit) {
    SlowAnswers slow(kEarlyTypingMs, true);
    ModalWatch watch([&](QDialog* dialog) {
        if (auto* form = qobject_cast<TConfigForm*>(dialog)) {
            TypeEarlyInGenericView(form, press, slow, audit);
        } else {
            TypeEarlyInFeatureDialog(dialog, press, slow, audit);
        }
    });
    RunCommand(row, host);
}

} // namespace

AuditSelection SelectDialogs(int shard, int shards, bool perModelOnly, const CommandHost& host) {
    AuditSelection selection;
    std::set<std::string> seen;
    int position = 0;
    for (const AuditedDialog& dialog : CatalogueDialogs()) {
        const CommandRow& row = *dialog.row;
        if (row.kind == CommandKind::About) {
            continue;
        }
        if (IsGeneric(row.kind) && !seen.insert(ViewSignature(row)).second) {
            ++selection.Repeats;
            continue;
        }
        if (perModelOnly) {
            const bool differs = IsGeneric(row.kind) ? row.UsesModelPair()
                                 : row.kind == CommandKind::FeatureDialog
                                     ? FeatureDialogDiffersByModel(row, host)
                                     : false;
            if (!differs) {
                continue;
            }
        }
        if (position++ % shards != shard) {
            continue;
        }
        selection.Dialogs.push_back(dialog);
    }
    return selection;
}

DialogWriteAudit AuditDialogWrites(const AuditedDialog& dialog, const CommandHost& host) {
    DialogWriteAudit audit = AuditShownWrites(dialog, host);
    if (audit.TypesEarly) {
        for (const bool press : {false, true}) {
            TypeBeforeFirstRead(*dialog.row, host, press, audit);
        }
    }
    return audit;
}

namespace {

// The text with its control characters written as escapes ("\t", "\r", "\n", "\x7F"), and the
// characters of Latin-1 an edit does not show as themselves as their codes ("<U+00AD>"), so that a
// finding stays on its line and shows what the edit held. The texts of edits are UTF-8 here.
std::string Printable(const std::string& text) {
    std::string printable;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        const auto octet = static_cast<unsigned char>(c);
        const auto next = k + 1 < text.size() ? static_cast<unsigned char>(text[k + 1]) : 0;
        if (octet == 0xC2 && UnshownByte(std::string(1, static_cast<char>(next)))) {
            printable += "<" + CharacterCode(next).substr(0, 6) + ">";
            ++k;
        } else if (c == '\t') {
            printable += "\\t";
        } else if (c == '\r') {
            printable += "\\r";
        } else if (c == '\n') {
            printable += "\\n";
        } else if (octet < 0x20 || octet == 0x7F) {
            static const char digits[] = "0123456789ABCDEF";
            printable += std::string("\\x") + digits[octet >> 4] + digits[octet & 15];
        } else {
            printable += c;
        }
    }
    return printable;
}

} // namespace

std::string DescribeFinding(const WriteFinding& finding) {
    std::string text = finding.Where.empty() ? "" : finding.Where + ": ";
    text += finding.Control + ", " + finding.Case + ": showed \"" + Printable(finding.Shown) + "\"; " +
            Printable(finding.Outcome);
    return text;
}

std::string DescribeUndriven(const Undriven& undriven) {
    std::string text = undriven.Where;
    if (!undriven.Control.empty()) {
        text += (text.empty() ? "" : ": ") + undriven.Control;
    }
    return text + (text.empty() ? "" : ": ") + Printable(undriven.Why);
}

std::vector<Undriven> GroupUndriven(const std::vector<Undriven>& undriven) {
    std::vector<Undriven> grouped;
    for (const Undriven& each : undriven) {
        const auto same = std::find_if(grouped.begin(), grouped.end(), [&](const Undriven& group) {
            return group.Where == each.Where && group.Why == each.Why;
        });
        if (same == grouped.end()) {
            grouped.push_back(each);
        } else if (!each.Control.empty() && same->Control.find(each.Control) == std::string::npos) {
            same->Control += (same->Control.empty() ? "" : ", ") + each.Control;
        }
    }
    return grouped;
}
