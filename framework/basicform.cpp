#include "framework/basicform.h"

#include "framework/featurerequest.h"
#include "framework/formcontrols.h"
#include "framework/stackingportuitform.h"
#include "framework/widgettag.h"
#include "platform/appexception.h"
#include "platform/promptservice.h"
#include "snmp/sessioncontext.h"

#include <new>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Unticks a box; a radio button of an exclusive group is unticked too.
void Untick(QAbstractButton* box) {
    const bool exclusive = box->autoExclusive();
    box->setAutoExclusive(false);
    box->setChecked(false);
    box->setAutoExclusive(exclusive);
}

bool IsTickBox(const QWidget* control) {
    return qobject_cast<const QCheckBox*>(control) != nullptr ||
           qobject_cast<const QRadioButton*>(control) != nullptr;
}

// An edit read-only (or writable again), a combo box disabled (or enabled again); both without (or with)
// their tab stop, in the button-face (or window) colour.
void SwitchReadOnly(QWidget* control, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setReadOnly(readOnly);
    } else if (qobject_cast<QComboBox*>(control) != nullptr) {
        control->setEnabled(!readOnly);
    } else {
        return;
    }
    control->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    PaintControl(control, readOnly ? ControlColour::ButtonFace : ControlColour::Window);
}

} // namespace

TBasicForm::TBasicForm(QWidget* owner, const FormSpec& spec)
    : TFeatureForm(owner, spec), PortIndexList(MakePortIndexList()) {}

TBasicForm::~TBasicForm() = default;

void TBasicForm::DisableControl(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setEnabled(false);
        PaintControl(edit, ControlColour::Menu);
        edit->clear();
    } else if (qobject_cast<QComboBox*>(control) != nullptr) {
        control->setEnabled(false);
        PaintControl(control, ControlColour::Menu);
    } else if (IsTickBox(control)) {
        Untick(static_cast<QAbstractButton*>(control));
        control->setEnabled(false);
    }
}

void TBasicForm::DisableControls(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        DisableControl(control);
    }
}

void TBasicForm::EnableControl(QWidget* control) {
    if (qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QComboBox*>(control) != nullptr) {
        control->setEnabled(true);
        PaintControl(control, ControlColour::Window);
    } else if (IsTickBox(control)) {
        control->setEnabled(true);
    }
}

void TBasicForm::EnableControls(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        EnableControl(control);
    }
}

void TBasicForm::MakeReadOnly(QWidget* control) {
    SwitchReadOnly(control, true);
}

void TBasicForm::MakeReadOnlyControls(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        MakeReadOnly(control);
    }
}

void TBasicForm::UnsetReadOnly(QWidget* control) {
    SwitchReadOnly(control, false);
}

void TBasicForm::UnsetReadOnlyControls(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        UnsetReadOnly(control);
    }
}

void TBasicForm::ResetControls(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->clear();
        }
    }
}

void TBasicForm::UncheckAll(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            box->setChecked(false);
        }
    }
}

void TBasicForm::CheckAllEnabled(const std::vector<QWidget*>& controls) {
    for (QWidget* control : controls) {
        if (auto* box = qobject_cast<QCheckBox*>(control); box != nullptr && box->isEnabled()) {
            box->setChecked(true);
        }
    }
}

void TBasicForm::SwitchByTag(int tag, bool enable) {
    for (std::size_t i = 0; i < GoverningBoxes.size(); ++i) {
        QWidget* box = GoverningBoxes[i];
        if (box == nullptr) {
            continue;
        }
        QWidget* control = i < GovernedControls.size() ? GovernedControls[i] : nullptr;
        for (QWidget* each : {box, control}) {
            if (each != nullptr && Tag(each) == tag) {
                enable ? EnableControl(each) : DisableControl(each);
            }
        }
    }
}

void TBasicForm::DisableControlsByTag(int tag) {
    SwitchByTag(tag, false);
}

void TBasicForm::EnableControlsByTag(int tag) {
    SwitchByTag(tag, true);
}

void TBasicForm::BindFields(FeatureRequest* request) {
    Request = request;
    VarCount = request->VarList.Count();
    IndexCount = request->VarList.IndexCount;
    GoverningBoxes.assign(static_cast<std::size_t>(VarCount), nullptr);
    GovernedControls.assign(static_cast<std::size_t>(VarCount), nullptr);
    for (const FeatureRequest::BoundField& field : request->Fields()) {
        if (field.Kind == FieldKind::Ports && PortSelector == nullptr) {
            PortSelector = qobject_cast<TStackingPortUitForm*>(field.Control.data());
        }
        if (field.Var < 0 || field.Var >= VarCount || field.Kind == FieldKind::Ports) {
            continue;
        }
        const auto at = static_cast<std::size_t>(field.Var);
        GoverningBoxes[at] = field.Box;
        GovernedControls[at] = field.Control;
    }
}

void TBasicForm::HideField(int var) {
    QWidget* control = Request != nullptr ? Request->Control(var) : nullptr;
    if (control != nullptr) {
        FormRows()->setRowVisible(control, false);
    }
}

std::vector<int> TBasicForm::UncheckedVars() const {
    return Request != nullptr ? Request->UncheckedVars(KeptVarIndex) : std::vector<int>();
}

void TBasicForm::CreatePortSelector(QWidget* panel, int columns) {
    try {
        PortSelector = new TStackingPortUitForm(this);
        EmbedPortSelector(PortSelector, panel, columns);
    } catch (const std::bad_alloc&) {
        PortSelector = nullptr;
        ShowInformation(QStringLiteral("Memory alloc problem!"), this);
        close();
    }
}

bool TBasicForm::CheckPortSelected() {
    if (PortSelector != nullptr && PortSelector->CountChecked() > 0) {
        return true;
    }
    ShowInformation(QStringLiteral("You must choose at least 1 port!"), this);
    return false;
}

UncheckedVarsSkipped::UncheckedVarsSkipped(const TBasicForm& form, VkSNMPRequest2Edits& request)
    : skips_(request.VarList) {
    for (int i : form.UncheckedVars()) {
        skips_.Skip(i);
    }
}

#include "moc_basicform.cpp"
