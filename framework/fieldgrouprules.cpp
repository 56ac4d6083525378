#include "framework/fieldgrouprules.h"

#include "framework/basicform.h"
#include "platform/widgettext.h"

#include <algorithm>
#include <set>

#include <QCheckBox>
#include <QComboBox>

namespace {

// Rules that apply other sources cannot run in circles beyond this depth.
constexpr int kMaxDepth = 8;

} // namespace

FieldGroupRules::FieldGroupRules(TBasicForm* form, std::vector<FieldGroupRule> rules)
    : QObject(form), form_(form), rules_(std::move(rules)) {
    std::set<QWidget*> sources;
    for (const FieldGroupRule& rule : rules_) {
        sources.insert(rule.Source);
    }
    for (QWidget* source : sources) {
        if (auto* combo = qobject_cast<QComboBox*>(source)) {
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { Apply(combo); });
        } else if (auto* box = qobject_cast<QCheckBox*>(source)) {
            connect(box, &QCheckBox::toggled, this, [this, box] { Apply(box); });
        }
    }
}

std::string FieldGroupRules::StateOf(const QWidget* source) {
    if (const auto* combo = qobject_cast<const QComboBox*>(source)) {
        return FromWidgetText(combo->currentText());
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(source)) {
        return box->isChecked() ? "checked" : "unchecked";
    }
    return std::string();
}

void FieldGroupRules::Apply(QWidget* source) {
    ApplyAt(source, 0);
}

void FieldGroupRules::ApplyAt(QWidget* source, int depth) {
    if (depth > kMaxDepth) {
        return;
    }
    const std::string state = StateOf(source);
    for (const FieldGroupRule& rule : rules_) {
        if (rule.Source != source) {
            continue;
        }
        if (!rule.States.empty() &&
            std::find(rule.States.begin(), rule.States.end(), state) == rule.States.end()) {
            continue;
        }
        for (const FieldEffect& effect : rule.Effects) {
            Run(effect, depth);
        }
        return;
    }
}

void FieldGroupRules::Run(const FieldEffect& effect, int depth) {
    switch (effect.Action) {
    case FieldAction::Enable:
        TBasicForm::EnableControls(effect.Controls);
        return;
    case FieldAction::Disable:
        TBasicForm::DisableControls(effect.Controls);
        return;
    case FieldAction::SwitchOn:
    case FieldAction::SwitchOff:
        for (QWidget* control : effect.Controls) {
            control->setEnabled(effect.Action == FieldAction::SwitchOn);
        }
        return;
    case FieldAction::Check:
    case FieldAction::Uncheck:
        for (QWidget* control : effect.Controls) {
            if (auto* box = qobject_cast<QCheckBox*>(control)) {
                box->setChecked(effect.Action == FieldAction::Check);
            }
        }
        return;
    case FieldAction::EnableTag:
    case FieldAction::DisableTag:
        if (form_) {
            effect.Action == FieldAction::EnableTag ? form_->EnableControlsByTag(effect.Tag)
                                                    : form_->DisableControlsByTag(effect.Tag);
        }
        return;
    case FieldAction::ApplySource:
        ApplyAt(effect.Source, depth + 1);
        return;
    }
}

#include "moc_fieldgrouprules.cpp"
