#include "framework/featurerequest.h"

#include "framework/portlistcodec.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/messagetables.h"
#include "snmp/vkoctetform.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

bool IsPlaceholder(std::string_view text) {
    return text == "(NOTDONE)" || text == "(NULL)";
}

// The octets of a port-list value text; empty for a value that holds none.
std::string PortOctets(const VkSNMPVar& var) {
    if (var.value.empty() || IsPlaceholder(var.value)) {
        return std::string();
    }
    try {
        return ValueTextToOctets(var.value, var.syntax);
    } catch (const std::exception&) {
        return std::string();
    }
}

// An edit the user can type into at the moment.
bool IsOpenForInput(const QLineEdit* edit) {
    return edit != nullptr && !edit->isReadOnly() && edit->isEnabledTo(edit->window()) &&
           (edit->isWindow() || edit->isVisibleTo(edit->window()));
}

} // namespace

FeatureRequest::FeatureRequest(QWidget* owner, const MibVarDef* defs, uint8_t kind, int32_t indexCount)
    : VkSNMPRequest2Edits(owner) {
    VarList = VkSNMPVarList(defs, kind, indexCount);
}

void FeatureRequest::BindPortBoxes(int i, const std::vector<QCheckBox*>& boxes) {
    (void)VarList.Item(i);
    PortBinding binding;
    binding.Var = i;
    for (QCheckBox* box : boxes) {
        binding.Boxes.emplace_back(box);
    }
    portBindings_.push_back(std::move(binding));
}

void FeatureRequest::FillPortBoxes() {
    for (PortBinding& binding : portBindings_) {
        const VkSNMPVar& var = VarList.Item(binding.Var);
        if ((var.access & VkAccess::invalid) != 0) {
            continue;
        }
        binding.Shown = PortOctets(var);
        const std::vector<bool> bits = DecodePortBits(binding.Shown, binding.Boxes.size());
        for (std::size_t k = 0; k < binding.Boxes.size(); ++k) {
            if (binding.Boxes[k]) {
                binding.Boxes[k]->setChecked(bits[k]);
            }
        }
    }
}

void FeatureRequest::EnablePortBoxes(bool enabled) {
    for (PortBinding& binding : portBindings_) {
        for (const QPointer<QCheckBox>& box : binding.Boxes) {
            if (box) {
                box->setEnabled(enabled);
            }
        }
    }
}

void FeatureRequest::OnRow() {
    if (ListView) {
        // A blocking walk may process window messages after the row: nothing may follow.
        VkSNMPRequest2Edits::OnRow();
        return;
    }
    VkSNMPRequest2Edits::OnRow();
    FillPortBoxes();
}

void FeatureRequest::AfterGet() {
    VkSNMPRequest2Edits::AfterGet();
    if (ListView && DisableUntilSelected != 0 && VarList.Kind == MVT_FMV) {
        EnablePortBoxes(false);
    }
}

void FeatureRequest::OnListViewSelect(ReportListView* sender, int row, bool selected) {
    VkSNMPRequest2Edits::OnListViewSelect(sender, row, selected);
    if (!selected) {
        return;
    }
    if (DisableUntilSelected != 0) {
        EnablePortBoxes(true);
    }
    FillPortBoxes();
}

void FeatureRequest::PrepareSet() {
    VkSNMPRequest2Edits::PrepareSet();
    const bool rowSelected = ListView && ListView->SelectedRow() >= 0;
    for (PortBinding& binding : portBindings_) {
        if (!VarList.IsWritable(binding.Var)) {
            continue;
        }
        VkSNMPVar& var = VarList.Item(binding.Var);
        // A row keeps what the list shows of it; a new row starts empty; a scalar keeps what was read.
        const std::string kept = ListView ? (rowSelected ? PortOctets(var) : std::string()) : binding.Shown;
        std::vector<bool> bits;
        bits.reserve(binding.Boxes.size());
        for (const QPointer<QCheckBox>& box : binding.Boxes) {
            bits.push_back(box && box->isChecked());
        }
        var.value = OctetsToValueText(EncodePortBits(kept, bits), var.syntax);
    }
    if (IndexFromSelectedRow && rowSelected) {
        RetakeSelectedIndex();
    } else {
        for (const auto& [i, value] : NewRowIndex) {
            if (i < VarList.Count() && VarList.Item(i).value.empty()) {
                VarList.Item(i).value = value;
            }
        }
    }
}

void FeatureRequest::RetakeSelectedIndex() {
    const bool table = VarList.Kind == MVT_FMV || VarList.Kind == MVT_UMV;
    if (!table) {
        return;
    }
    const int row = ListView->SelectedRow();
    const std::vector<int>& columns = ColumnVariables();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int i = columns[column];
        if (i < VarList.IndexCount) {
            VarList.Item(i).value = FromWidgetText(ListView->ItemText(row, static_cast<int>(column)));
        }
    }
}

bool FeatureRequest::CheckInputRules() {
    for (const auto& binding : Bindings) {
        if (binding->Controls.size() != 1 || !binding->BitPositions.empty() ||
            !VarList.IsWritable(binding->VarIndex)) {
            continue;
        }
        auto* edit = qobject_cast<QLineEdit*>(binding->Controls.front().data());
        VkEditConstraint::Rule* rule = edit != nullptr ? InputRules->FindRule(edit) : nullptr;
        if (rule == nullptr || !IsOpenForInput(edit)) {
            continue;
        }
        const std::string text = FromWidgetText(edit->text());
        if (IsPlaceholder(text)) {
            continue;
        }
        std::optional<std::string> message;
        if (text.empty()) {
            if ((rule->Spec.ClassMask & VkEditConstraintSpec::Required) != 0) {
                message = CommonMessages.Line(3);
            }
        } else if (rule->Spec.UseCheck != 0 && rule->Check) {
            const VkEditConstraint::CheckFunction check = rule->Check;
            if (!check(edit)) {
                message = std::string(); // the check showed its own message
            }
        } else {
            message = ExitCheckMessage(rule->Spec, text);
        }
        if (message) {
            if (!message->empty()) {
                ShowWarning(ToWidgetText(*message), Owner());
            }
            edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void FeatureRequest::ShowReadFailure(const VkSNMPError& error) {
    MessageIndex = 0;
    ShowStatus(error.Message);
}

void FeatureRequest::SetEndOfRead(EndOfRead closure) {
    endOfRead_ = std::move(closure);
    OnEndGet = [this](VkSNMPRequest2Controls*, VkSNMPError* error) {
        if (error->Code != 0) {
            ShowReadFailure(*error);
        }
        if (endOfRead_) {
            const EndOfRead closureCopy = endOfRead_;
            closureCopy(*error);
        }
    };
}

bool FeatureRequest::Read() {
    if (Asynchronous != 0) {
        return Get();
    }
    const uint64_t failuresBefore = FailureCount;
    const bool ok = Get();
    VkSNMPError outcome;
    if (!ok && FailureCount != failuresBefore) {
        outcome = LastFailure();
        ShowReadFailure(outcome);
    }
    if (endOfRead_) {
        const EndOfRead closureCopy = endOfRead_;
        closureCopy(outcome);
    }
    return ok;
}

void FeatureRequest::DetachDialog() {
    endOfRead_ = nullptr;
    OnEndGet = nullptr;
    OnEndSet = nullptr;
    if (ListView) {
        ListView->OnSelectItem = nullptr;
        SavedOnSelectItem = nullptr;
    }
}
