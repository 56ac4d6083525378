#include "framework/stillheldcheck.h"

#include "framework/featurerequest.h"
#include "framework/writesequence.h"
#include "platform/pressguard.h"
#include "platform/promptservice.h"
#include "platform/widgettext.h"
#include "snmp/vkoctetform.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vkoutcometext.h"
#include "snmp/vkvaluetext.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A value text that holds no value: a walked column without one, a missing value, an object the switch
// does not have.
bool IsNoValue(std::string_view text) {
    return text == "(NOTDONE)" || text == "(NULL)" || IsMissingObjectText(text);
}

// The octets a value text of the variable stands for (a named value by its number); none for a text that
// is no value of its syntax.
std::optional<std::string> ValueOctets(const VkSNMPVar& var, std::string_view text) {
    try {
        const std::string value =
            var.options != nullptr ? var.options->LabelToValue(text) : std::string(text);
        return ValueTextToOctets(value, var.syntax);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Whether two value texts of the variable stand for the same value ("0a" and "0A", a caption and its
// number).
bool SameValue(const VkSNMPVar& var, std::string_view one, std::string_view other) {
    if (one == other) {
        return true;
    }
    const std::optional<std::string> octets = ValueOctets(var, one);
    return octets.has_value() && octets == ValueOctets(var, other);
}

bool IsAmong(const std::vector<int>& vars, int var) {
    return std::find(vars.begin(), vars.end(), var) != vars.end();
}

// The value of variable var as read, where one was.
const std::optional<std::string>* ValueRead(const ShownValues::Read& read, int var) {
    return var >= 0 && static_cast<std::size_t>(var) < read.Values.size()
               ? &read.Values[static_cast<std::size_t>(var)]
               : nullptr;
}

// The variables the plan's steps send whose value as read is known and can be read back: of a table not
// an index column (it names the row), nor a variable a step puts a value of its own in, nor one the
// switch was found not to have.
std::vector<int> SentAndRead(FeatureRequest& request, const WritePlan& plan, const ShownValues::Read& read) {
    std::vector<int> prepared;
    for (const WriteStep& step : plan.Steps) {
        prepared.insert(prepared.end(), step.Prepared.begin(), step.Prepared.end());
    }
    const int firstColumn = IsWalkKind(request.VarList.Kind) ? request.VarList.IndexCount : 0;
    std::vector<int> vars;
    for (int var : VariablesSent(request, plan)) {
        const std::optional<std::string>* value = ValueRead(read, var);
        const bool readable = (request.VarList.Item(var).access & VkAccess::readonly) != 0;
        if (var >= firstColumn && readable && !IsAmong(prepared, var) && value != nullptr &&
            value->has_value() && !IsNoValue(**value) && !request.SwitchLacksObjectOf(var)) {
            vars.push_back(var);
        }
    }
    return vars;
}

// What the switch holds now of the variables, at the instance `read` is of; or why it could not be read.
struct HeldNow {
    std::string Failure;
    std::vector<std::pair<int, std::string>> Values;
};
HeldNow ReadHeldNow(FeatureRequest& request, const ShownValues::Read& read, const std::vector<int>& vars) {
    VkSNMPRequest probe;
    probe.Device = request.Device;
    probe.Scope = request.Scope;
    probe.Security = request.Security;
    probe.Timeout = request.Timeout;
    probe.Retries = request.Retries;
    // The request's variables, each asked at its instance: one GET of given instances.
    probe.VarList = request.VarList;
    probe.VarList.Kind = MVT_SV;
    probe.VarList.IndexCount = 0;
    for (int i = 0; i < probe.VarList.Count(); ++i) {
        VkSNMPVar& item = probe.VarList.Item(i);
        if (IsAmong(vars, i)) {
            item.oid = request.InstanceOid(i, read);
            item.access &= ~VkAccess::invalid;
        } else {
            item.access |= VkAccess::invalid;
        }
    }
    HeldNow held;
    bool ok = false;
    try {
        probe.Get(ok, true);
    } catch (const std::exception& e) {
        held.Failure = e.what();
        return held;
    }
    if (!ok) {
        held.Failure = probe.LastFailure().Message;
        if (held.Failure.empty()) {
            held.Failure = "no answer";
        }
        return held;
    }
    for (int var : vars) {
        held.Values.emplace_back(var, probe.VarList.Item(var).value);
    }
    return held;
}

// Says why nothing was written: in the status line (also after a read that follows at once) and in a box.
void TellNothingWritten(FeatureRequest& request, const std::string& text) {
    request.ShowText(text);
    request.KeepWriteToldForRead(text);
    ShowInformation(ToWidgetText(text), request.Owner());
}

} // namespace

bool SwitchStillHoldsShown(FeatureRequest& request, const WritePlan& plan) {
    const ShownValues::Read* shown = request.ShownRead();
    if (shown == nullptr) {
        return true; // a new row, or nothing read: nothing is shown as the switch holds it
    }
    const ShownValues::Read read = *shown;
    std::vector<int> vars = SentAndRead(request, plan, read);
    if (vars.empty()) {
        return true;
    }
    // Of those, the values the write sends as they were read: what the user (or the dialog) changed is
    // the user's to write.
    const std::optional<VkSNMPVarList> taken = request.ValuesToWrite();
    if (!taken) {
        return true; // the write meets what stops it, and says so
    }
    std::erase_if(vars, [&](int var) {
        const VkSNMPVar& item = taken->Item(var);
        return (item.access & VkAccess::invalid) != 0 || !SameValue(item, item.value, **ValueRead(read, var));
    });
    if (vars.empty()) {
        return true;
    }
    // The check is part of the press's write: a press of the button made while it reads is no second one.
    PressGuard::HoldPressedButton([] { return false; });
    const std::string device = DeviceText(request.Device.Address, request.Device.Port);
    request.SetCheckingHeld(true);
    const HeldNow held = ReadHeldNow(request, read, vars);
    request.SetCheckingHeld(false);
    if (!held.Failure.empty()) {
        TellNothingWritten(request, UncheckedWriteMessage(device, held.Failure));
        return false;
    }
    std::vector<std::pair<int, std::string>> changed;
    std::vector<std::string> gone;
    for (const auto& [var, value] : held.Values) {
        if (IsNoValue(value)) {
            gone.push_back(FieldsText(request, {var}));
        } else if (!SameValue(request.VarList.Item(var), value, **ValueRead(read, var))) {
            changed.emplace_back(var, value);
        }
    }
    if (!gone.empty()) {
        TellNothingWritten(request, GoneFromSwitchMessage(device, gone));
        return false;
    }
    if (changed.empty()) {
        return true;
    }
    std::vector<KeptField> fields;
    for (const auto& [var, value] : changed) {
        fields.push_back({FieldsText(request, {var}), FieldValueText(request.VarList.Item(var), value)});
    }
    std::string told = ChangedOnSwitchMessage(device, fields);
    try {
        request.ShowSwitchValues(changed);
    } catch (const std::exception& e) {
        told += std::string(" ") + e.what();
    }
    TellNothingWritten(request, told);
    return false;
}
