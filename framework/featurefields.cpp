#include "framework/featurefields.h"

#include "framework/featurerequest.h"
#include "framework/nolimitbox.h"
#include "framework/stackingportuitform.h"
#include "framework/unitportgrid.h"
#include "mib/mibarray.h"
#include "platform/widgettext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* MakeStaticText(QWidget* parent) {
    auto* text = new QLabel(parent);
    text->setFrameShape(QFrame::Panel);
    text->setFrameShadow(QFrame::Sunken);
    text->setMinimumWidth(120);
    return text;
}

// An edit with a form of its own: the field's Show turns the value text into the edit's text, its Take
// turns what was typed back into a value text for a write (either as it stands when left out); its input
// rule acts as on any edit.
void BindTextForm(FeatureRequest& request, const Field& field, QLineEdit* edit) {
    QPointer<QLineEdit> guard(edit);
    request.BindValue(
        field.Var, edit,
        [guard, show = field.Show](const std::string& value) {
            if (guard) {
                ShowBytesInEdit(guard.data(), show ? show(value) : value);
            }
        },
        [guard, take = field.Take] {
            if (!guard) {
                return std::string();
            }
            const std::string text = FromWidgetText(guard->text(), guard.data());
            return take ? take(text) : text;
        });
    if (field.Rule != nullptr) {
        request.InputRules->Attach(field.Rule, edit);
    }
}

// The control of a field that is shown in a form row, bound when `bound`.
QWidget* MakeRowControl(FeatureRequest& request, const Field& field, QWidget* parent, const QString& caption,
                        bool bound) {
    switch (field.Kind) {
    case FieldKind::Edit: {
        auto* edit = new QLineEdit(parent);
        if (bound && (field.Show || field.Take)) {
            BindTextForm(request, field, edit);
        } else if (bound && field.Check != nullptr) {
            request.BindChecked(field.Var, field.Rule != nullptr ? field.Rule : "%s", edit, field.Check);
        } else if (bound) {
            request.BindFormat(field.Var, field.Rule != nullptr ? field.Rule : "%s", edit);
        } else if (field.Rule != nullptr) {
            // An edit of the dialog's own still refuses what its rule refuses while the user types.
            request.InputRules->Attach(field.Rule, edit);
        }
        return edit;
    }
    case FieldKind::Combo: {
        auto* combo = new QComboBox(parent);
        // Never narrower than its longest item, whenever its items change.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (bound) {
            request.BindComboBox(field.Var, combo);
        }
        return combo;
    }
    case FieldKind::Text: {
        QLabel* text = MakeStaticText(parent);
        if (bound) {
            request.BindStaticText(field.Var, text);
        }
        return text;
    }
    case FieldKind::Label: {
        auto* label = new QLabel(parent);
        if (bound) {
            request.BindLabel(field.Var, label);
        }
        return label;
    }
    case FieldKind::Check:
    case FieldKind::Ports:
    case FieldKind::NoLimit:
    case FieldKind::PortGrid:
    case FieldKind::Bits:
        break;
    }
    return new QCheckBox(caption, parent);
}

// The form layout that takes the field's row: of a two-column editor, the columns in turn.
QFormLayout* RowsFor(const Field& field, const FieldHost& host) {
    if (host.SecondRows == nullptr || host.Placed == nullptr || field.Hidden) {
        return host.Rows;
    }
    return (*host.Placed)++ % 2 == 0 ? host.Rows : host.SecondRows;
}

// An edit with its "No Limit" box in one row.
void BuildNoLimitField(FeatureRequest& request, const Field& field, const FieldHost& host,
                       const QString& caption, bool bound) {
    auto* row = new QWidget(host.Owner);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(row);
    edit->setObjectName(QString::fromLatin1(field.Name));
    auto* box = new QCheckBox(QStringLiteral("No Limit"), row);
    box->setObjectName(QString::fromLatin1(field.NoLimitBox != nullptr ? field.NoLimitBox : "NoLimitBox"));
    layout->addWidget(edit, 1);
    layout->addWidget(box);
    RowsFor(field, host)->addRow(caption, row);
    if (bound) {
        BindNoLimit(request, field.Var, box, edit, field.Sentinel != nullptr ? field.Sentinel : "0",
                    field.NoLimitAlso != nullptr ? field.NoLimitAlso : "");
        if (field.Rule != nullptr) {
            request.InputRules->Attach(field.Rule, edit);
        }
    }
    request.AddField({.Var = field.Var,
                      .Kind = field.Kind,
                      .Caption = field.Caption != nullptr ? field.Caption : "",
                      .Control = edit,
                      .Locked = field.Locked,
                      .NoLimit = box});
}

// Keeps the built control among the request's fields; a display-only one is made so from the start (the
// port boxes of a selector by their binding, so that the selector itself still scrolls).
void AddBuiltField(FeatureRequest& request, const Field& field, QWidget* control, QCheckBox* box) {
    if (field.DisplayOnly) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setReadOnly(true);
        } else if (auto* grid = qobject_cast<UnitPortGrid*>(control)) {
            grid->SetDisplayOnly(true);
        } else if (qobject_cast<TStackingPortUitForm*>(control) == nullptr) {
            control->setEnabled(false);
        }
    }
    request.AddField({.Var = field.Var,
                      .Kind = field.Kind,
                      .Caption = field.Caption != nullptr ? field.Caption : "",
                      .Control = control,
                      .Box = box,
                      .Locked = field.Locked,
                      .DisplayOnly = field.DisplayOnly});
}

// A bit string's boxes on a tab of their own, box k bound to bit position k.
void BuildBitsField(FeatureRequest& request, const Field& field, const FieldHost& host,
                    const QString& caption, bool bound) {
    // The page control before its boxes, so that Tab reaches its tabs before them.
    QTabWidget* pages = host.Pages();
    auto* sheet = new QWidget(host.Owner);
    sheet->setObjectName(QString::fromLatin1(field.Name));
    auto* layout = new QVBoxLayout(sheet);
    std::vector<QCheckBox*> boxes;
    std::string positions;
    for (const BitBox& bit : field.Bits) {
        auto* box = new QCheckBox(ToWidgetText(bit.Caption != nullptr ? bit.Caption : ""), sheet);
        box->setObjectName(QString::fromLatin1(bit.Name));
        layout->addWidget(box, 0, Qt::AlignLeft);
        positions += boxes.empty() ? "" : ",";
        positions += std::to_string(boxes.size());
        boxes.push_back(box);
    }
    layout->addStretch(1);
    pages->addTab(sheet, caption);
    if (bound && !boxes.empty()) {
        request.BindCheckBoxes(field.Var, positions, boxes);
    }
    AddBuiltField(request, field, sheet, nullptr);
}

// A port selector on its tab, or filling the panel that the field names below the editor.
void PlacePortSelector(const Field& field, const FieldHost& host, const QString& caption,
                       TStackingPortUitForm* selector) {
    if (field.Panel == nullptr || !host.Panels) {
        AddPortSelectorPage(caption, selector, host.Pages());
        return;
    }
    auto* panel = new QWidget(host.Owner);
    panel->setObjectName(QString::fromLatin1(field.Panel));
    EmbedPortSelector(selector, panel, field.PanelColumns);
    host.Panels(panel);
}

// The dictionary's label of the field's variable, the caption of a bound field that gives none (null:
// the field gives its own, or has no variable). The description's array has the label on any device, a
// sub-dialog's request in its list.
const char* LabelOf(const FeatureRequest& request, const Field& field, const FieldHost& host) {
    if (field.Caption != nullptr || field.Var < 0) {
        return nullptr;
    }
    if (host.Array != nullptr) {
        return field.Var < host.Array->varCount ? host.Array->defs[field.Var].label : nullptr;
    }
    return field.Var < request.VarList.Count() ? request.VarList.Item(field.Var).label.c_str() : nullptr;
}

void BuildCaptionedField(FeatureRequest& request, const Field& field, const FieldHost& host) {
    const QString caption = ToWidgetText(field.Caption != nullptr ? field.Caption : "");
    const bool bound = field.Var >= 0 && field.Var < request.VarList.Count();
    if (field.Kind == FieldKind::NoLimit) {
        BuildNoLimitField(request, field, host, caption, bound);
        return;
    }
    if (field.Kind == FieldKind::Bits) {
        BuildBitsField(request, field, host, caption, bound);
        return;
    }
    if (field.Kind == FieldKind::PortGrid) {
        // The page control before the grid's boxes, so that Tab reaches its tabs before them.
        QTabWidget* pages = host.Pages();
        auto* grid = new UnitPortGrid(host.Owner);
        grid->setObjectName(QString::fromLatin1(field.Name));
        pages->addTab(grid, caption);
        if (bound) {
            BindUnitPortGrid(request, field.Var, grid);
        }
        if (!grid->UnitReadFailure().empty()) {
            request.ShowText(grid->UnitReadFailure());
        }
        AddBuiltField(request, field, grid, nullptr);
        return;
    }
    if (field.Kind == FieldKind::Ports) {
        auto* selector = new TStackingPortUitForm(host.Owner);
        selector->setObjectName(QString::fromLatin1(field.Name));
        PlacePortSelector(field, host, caption, selector);
        if (bound) {
            request.BindPortBoxes(field.Var, selector->PortBoxes, field.DisplayOnly);
        }
        AddBuiltField(request, field, selector, nullptr);
        return;
    }
    // A governing box stands before its control, and Tab reaches them in that order: the box is made
    // first.
    QCheckBox* box = nullptr;
    if (field.Box != nullptr) {
        box = new QCheckBox(caption, host.Owner);
        box->setObjectName(QString::fromLatin1(field.Box));
    }
    QWidget* control = MakeRowControl(request, field, host.Owner, caption, bound);
    control->setObjectName(QString::fromLatin1(field.Name));
    QFormLayout* rows = RowsFor(field, host);
    if (box != nullptr) {
        rows->addRow(box, control);
    } else if (field.Kind == FieldKind::Check || field.Caption == nullptr) {
        rows->addRow(control);
    } else {
        rows->addRow(caption, control);
    }
    if (field.Hidden) {
        rows->setRowVisible(control, false);
    }
    AddBuiltField(request, field, control, box);
}

} // namespace

void BuildField(FeatureRequest& request, const Field& field, const FieldHost& host) {
    const char* label = LabelOf(request, field, host);
    if (label == nullptr) {
        BuildCaptionedField(request, field, host);
        return;
    }
    Field labelled = field;
    labelled.Caption = label;
    BuildCaptionedField(request, labelled, host);
}
