#include "fuzz/fuzzguard.h"
#include "snmp/vkexpression.h"
#include "snmp/vksnmpvarlist.h"
#include "snmp/vkvarexpression.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

const MibVarDef kVars[] = {
    {"1.1", "number", VkSyntax::integer, VkAccess::readonly},
    {"1.2", "text", VkSyntax::displaystr, VkAccess::readonly},
    {"1.3", "flag", VkSyntax::boolean, VkAccess::readonly},
    {"1.4", "ticks", VkSyntax::timeticks, VkAccess::readonly},
    {"1.5", "when", VkSyntax::bcdatetime, VkAccess::readonly},
    {},
};

} // namespace

// Conditions, arithmetic and marker expansion of a text; the values of the variables come from the
// text as well, so that inserted values can hold markers and operators.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    IgnoreAppErrors([&] { (void)EvaluateCondition(text); });
    IgnoreAppErrors([&] { (void)EvaluateArithmetic(text); });

    static VkSNMPVarList list(kVars, MVT_FMV, 0);
    const std::size_t cut = text.find('\n');
    const std::string_view values = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    for (int i = 0; i < list.Count(); ++i) {
        list.Item(i).value =
            std::string(values.substr(0, values.size() * static_cast<std::size_t>(i + 1) / 5));
    }
    const std::string_view expression = text.substr(0, cut);
    IgnoreAppErrors([&] { (void)EvaluateFilter(list, expression); });
    IgnoreAppErrors([&] { (void)EvaluateArithmetic(ExpandExpression(list, expression, false, "#")); });
    (void)ReplaceAllText(text, expression.substr(0, 2), "xyz");
    (void)SpanOfCharSet(text, static_cast<int>(size % 7), "0123456789");
    return 0;
}
