#include "snmp/vkvarexpression.h"

#include "snmp/messagetables.h"
#include "snmp/vkdatetimeserial.h"
#include "snmp/vkexpression.h"
#include "snmp/vknumbertext.h"
#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vktimeticks.h"
#include "snmp/vkvalueparse.h"
#include "snmp/vkvaluetext.h"

namespace {

// The text that stands for variable n in an expression.
std::string OperandText(const VkSNMPVarList& list, std::size_t n, bool quoteStrings) {
    if (n >= static_cast<std::size_t>(list.Count())) {
        RaiseLibraryError(-512);
    }
    const VkSNMPVar& var = list.Item(static_cast<int>(n));
    const std::string value = var.options != nullptr ? var.options->LabelToValue(var.value) : var.value;
    if (value == "(NULL)" || IsMissingObjectText(value)) {
        RaiseLibraryError(-512);
    }
    switch (var.syntax) {
    case VkSyntax::boolean:
    case VkSyntax::bool8:
    case VkSyntax::bool16:
        return value == "true" ? "1" : "0";
    case VkSyntax::integer:
    case VkSyntax::counter:
    case VkSyntax::guage:
    case VkSyntax::counter64:
    case VkSyntax::uinteger:
    case VkSyntax::double_:
    case VkSyntax::int8:
    case VkSyntax::uint8:
    case VkSyntax::int16:
    case VkSyntax::uint16:
        return value;
    case VkSyntax::timeticks:
        return std::to_string(TimeTicksFromText(value));
    case VkSyntax::bcdatetime:
        return FormatGeneral(RequireValue(DateTimeTextToSerial(value)));
    default:
        if (!quoteStrings) {
            RaiseLibraryError(-513);
        }
        return "\"" + value + "\"";
    }
}

} // namespace

std::string ExpandExpression(const VkSNMPVarList& list, std::string_view expression, bool quoteStrings,
                             std::string_view marker) {
    std::string work(expression);
    if (marker.empty()) {
        return work;
    }
    const char mark = marker.front();
    std::size_t from = 0;
    for (std::size_t at = work.find(mark, from); at != std::string::npos; at = work.find(mark, from)) {
        std::size_t end = at + 1;
        std::size_t n = 0;
        while (end < work.size() && work[end] >= '0' && work[end] <= '9') {
            // Numbers beyond any list saturate; they are refused as missing variables.
            n = n > 100000000 ? n : n * 10 + static_cast<std::size_t>(work[end] - '0');
            ++end;
        }
        const std::string operand = OperandText(list, n, quoteStrings);
        work.replace(at, end - at, operand);
        from = at + operand.size();
    }
    return work;
}

bool EvaluateFilter(const VkSNMPVarList& list, std::string_view condition) {
    if (condition.empty()) {
        return true;
    }
    return EvaluateCondition(ExpandExpression(list, condition, true, "$"));
}
