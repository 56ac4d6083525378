#include "fuzz/fuzzguard.h"
#include "snmp/vkeditconstraintinput.h"
#include "snmp/vkeditconstraintspec.h"
#include "snmp/vkeditvalidators.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Input-rule texts and formats, and the checks of a rule on a typed text: the input is a
// rule text, optionally followed by a line feed and the text, which is also judged as a change of the
// user's (typed and put in at once, from its first half to the whole).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string_view spec = input.substr(0, cut);
    const std::string_view text = cut == std::string_view::npos ? input : input.substr(cut + 1);
    for (const std::string& piece : SplitEditConstraintFormat(spec)) {
        IgnoreAppErrors([&] {
            const VkEditConstraintSpec rule = ParseEditConstraintSpec(piece);
            (void)FilterTypedText(rule, text);
            (void)ExitCheckMessage(rule, text);
            const std::string_view before = text.substr(0, text.size() / 2);
            for (const VkInputSource source : {VkInputSource::Key, VkInputSource::Whole}) {
                (void)JudgeUserChange(rule, before, text, source);
                (void)JudgeUserChange(rule, text, before, source, before.size());
            }
        });
    }
    (void)IsSubnetMaskText(text);
    (void)IsMulticastMacText(text);
    (void)IsUnicastMacText(text);
    (void)IsIntervalText(text);
    (void)IsHex16Text(text);
    return 0;
}
