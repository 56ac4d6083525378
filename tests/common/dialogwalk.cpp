#include "tests/common/dialogwalk.h"

#include "framework/featureform.h"
#include "framework/guiconfigform.h"
#include "main/commandcatalogue.h"
#include "main/commandrunner.h"
#include "snmp/vksnmprequest2edits.h"
#include "tests/common/modalwatch.h"

#include <QDialog>
#include <QElapsedTimer>

namespace {

constexpr int kReadMilliseconds = 20000;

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
        late = clock.elapsed() > kReadMilliseconds;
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
