#include "main/commandrunner.h"

#include "framework/guiconfigform.h"
#include "framework/scopeexit.h"
#include "main/dialogregistry.h"
#include "main/genericview.h"
#include "main/scopedsnmpversion.h"
#include "platform/appexception.h"
#include "platform/widgettext.h"
#include "snmp/sessioncontext.h"

#include <optional>
#include <string>

#include <QDialog>
#include <QPixmapCache>
#include <QPointer>

namespace {

// Keeps the generic dialog in ConfigForm while it is shown and clears it when the command ends, so that
// the global never names a dialog that is gone.
class ScopedConfigForm {
public:
    explicit ScopedConfigForm(TConfigForm* dialog) : active_(dialog != nullptr) {
        if (active_) {
            ConfigForm = dialog;
        }
    }
    ~ScopedConfigForm() {
        if (active_) {
            ConfigForm = nullptr;
        }
    }
    ScopedConfigForm(const ScopedConfigForm&) = delete;
    ScopedConfigForm& operator=(const ScopedConfigForm&) = delete;

private:
    bool active_;
};

// Deletes a dialog when the command ends, unless something deleted it already.
class DialogDeleter {
public:
    explicit DialogDeleter(QDialog* dialog) : dialog_(dialog) {}
    ~DialogDeleter() { delete dialog_.data(); }
    DialogDeleter(const DialogDeleter&) = delete;
    DialogDeleter& operator=(const DialogDeleter&) = delete;

private:
    QPointer<QDialog> dialog_;
};

void RunGenericView(const CommandRow& row, const CommandHost& host) {
    GenericView view(row);
    TConfigForm* dialog = view.Dialog();
    if (row.configFormClose && host.configFormClose) {
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [dialog, &host] { host.configFormClose(dialog); });
    }
    ScopedConfigForm global(row.dialogVariable == DialogVariable::ConfigForm ? dialog : nullptr);
    dialog->exec();
}

void SetPreset(const FeatureDialogSpec& spec) {
    if (spec.presetName == nullptr) {
        return;
    }
    const PresetSetter setter = FindPreset(spec.presetName);
    if (setter == nullptr) {
        throw AppException(std::string("The value ") + spec.presetName + " cannot be set");
    }
    setter(spec.presetValue);
}

void RunFeatureDialog(const CommandRow& row, const CommandHost& host) {
    const FeatureDialogSpec& spec = row.dialog;
    const FeatureDialogFactory factory = FindFeatureDialog(spec.className);
    if (factory == nullptr) {
        throw AppException(std::string("The dialog ") + spec.className + " is not available");
    }
    SetPreset(spec);
    QWidget* owner = spec.owner == DialogOwner::MainWindow ? host.mainWindow : nullptr;
    // The name is cleared after the dialog has been deleted: the dialogs it opens reach it by the name
    // until it is gone.
    ScopedDialogGlobal global(spec.global, spec.globalCleared);
    QDialog* dialog = factory(owner, spec);
    DialogDeleter deleter(dialog);
    if (dialog == nullptr) {
        return;
    }
    global.Keep(dialog);
    if (row.captionForm != CaptionForm::DialogCaptions) {
        dialog->setWindowTitle(ToWidgetText(CommandCaption(row, DeviceAddress)));
    }
    dialog->exec();
}

void RunDdmDialog(const CommandRow& row) {
    const DdmDialogFunction function = FindDdmDialog(row.ddmFunction != nullptr ? row.ddmFunction : "");
    if (function == nullptr) {
        throw AppException(std::string("The dialog ") + (row.ddmFunction ? row.ddmFunction : "") +
                           " is not available");
    }
    function(DeviceAddress, UiScale);
}

} // namespace

bool RunsInRecipe(CommandKind kind) {
    switch (kind) {
    case CommandKind::Editor:
    case CommandKind::List:
    case CommandKind::Pages:
    case CommandKind::FeatureDialog:
    case CommandKind::DdmDialog:
        return true;
    default:
        return false;
    }
}

void RunCommand(const CommandRow& row, const CommandHost& host) {
    if (!RunsInRecipe(row.kind)) {
        throw AppException(std::string("Not a dialog command: ") + row.handler);
    }
    // The style draws a control's frame, face, box or scroll bar into a pixmap that it keeps in the
    // application's pixmap cache for the next paint, keyed by the control's palette among the rest. A
    // control whose palette is set (a coloured edit or combo box, a list) and every control inside it have
    // palettes no later control shares, so once the dialog is gone its pixmaps are never drawn again; the
    // cache would keep them until its limit (10 MB) pushed them out, every closed dialog adding its own.
    // They go with the dialog, on every path: the main window draws what it needs again as it paints.
    // (Qt 6.4's cache still keeps the name of each pixmap it held, some 160 bytes, until that name is
    // asked for again, which a closed dialog's never are.)
    const ScopeExit releaseDialogPixmaps([] { QPixmapCache::clear(); });
    if (row.stpVersionFirst && host.readStpVersion) {
        host.readStpVersion();
    }
    // Raised before any request copies the session defaults; put back after the dialog is gone.
    std::optional<ScopedSnmpVersion> version;
    if (row.raisesVersion) {
        version.emplace();
    }
    switch (row.kind) {
    case CommandKind::FeatureDialog:
        RunFeatureDialog(row, host);
        break;
    case CommandKind::DdmDialog:
        RunDdmDialog(row);
        break;
    default:
        RunGenericView(row, host);
        break;
    }
}
