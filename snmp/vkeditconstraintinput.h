#pragma once

#include "snmp/vkeditconstraintspec.h"

#include <cstddef>
#include <string>
#include <string_view>

// What a change the user made to an edit's text becomes under the edit's input rule, judged on the whole
// change before the rule filters characters. The edit itself holds no length limit: the toolkit would cut
// a pasted or dropped text to it before anyone saw the text, and its rule would then take out a separator
// and leave another number ("1 001" pasted into a four-digit field became 100). A text put in at once is
// taken whole (blanks around it cut off where the rule judges a form, and the separators between groups
// of digits of a number dropped, "10 000" or "4,001") or refused whole, the edit keeping what it held;
// one key that makes the text longer than the rule takes is refused as a key the rule refuses is.
// Texts are the edit's value bytes, as the rule reads them.

// The one stretch in which two texts differ: `At` characters alike before it, `Removed` characters of
// the text before replaced by `Inserted`. Where several stretches would do, the one furthest left.
struct VkTextChange {
    std::size_t At = 0;
    std::size_t Removed = 0;
    std::string Inserted;
};
VkTextChange ChangeBetween(std::string_view before, std::string_view after);

struct VkInputVerdict {
    enum class Kind {
        Keep,      // the change stands as it is; the rule's character filter goes on with it
        Take,      // the change stands as `Text`: the text taken whole
        RefuseKey, // a key that makes the text longer than the rule takes: the text before, and a beep
        Refuse,    // a text put in at once that the field cannot take whole: the text before, and `Message`
    };
    Kind Verdict = Kind::Keep;
    // Take: the edit's new text, and where the cursor stands in it (after what was put in).
    std::string Text;
    std::size_t Cursor = 0;
    // Refuse: what the user is told, beginning with a blank as the library's messages do.
    std::string Message;
};

// The verdict on a change of the user's from `before` to `after`. A change that puts in at most one
// character is a key; more at once is a paste, a drop or an input method's text.
VkInputVerdict JudgeUserChange(const VkEditConstraintSpec& spec, std::string_view before,
                               std::string_view after);

// The text as the field takes a text put in at once: where the rule judges a form (a number, hexadecimal
// digits, an address), without the blanks and line breaks around it; a whole or unsigned number without
// the blanks or commas that group its digits by three (a real number: without the blanks); hexadecimal
// digits without the blanks between them. Nothing else is changed: what is left over is judged as it
// stands.
std::string TakenWhole(const VkEditConstraintSpec& spec, std::string_view text);
