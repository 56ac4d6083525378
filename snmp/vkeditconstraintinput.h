#pragma once

#include "snmp/vkeditconstraintspec.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

// What a change the user made to an edit's text becomes under the edit's input rule, judged on the whole
// change before the rule filters characters. The edit itself holds no length limit: the toolkit would cut
// a pasted or dropped text to it before anyone saw the text, and its rule would then take out a separator
// and leave another number ("1 001" pasted into a four-digit field became 100). How a change is judged
// depends on where it came from, never on how much of the text it changed:
// - keys, one at a time: a key the rule refuses (".", "," or a blank in a number field) or one that
//   makes the text longer than the rule takes is refused, named, and the edit keeps its text;
// - a text put in at once (a paste, a drop, an input method's text of several characters, undo and
//   redo) is taken whole (blanks around it cut off where the rule judges a form, and the separators
//   between groups of three digits of a number dropped, "10 000" or "4,001") or refused whole, naming
//   the character the field refuses ("1.000", "1,5" and "4.01" in a whole number field), the edit keeping
//   what it held.
// Texts are the edit's value bytes, as the rule reads them.

// The one stretch in which two texts differ: `At` characters alike before it, `Removed` characters of
// the text before replaced by `Inserted`. Where several stretches would do, the one furthest left.
struct VkTextChange {
    std::size_t At = 0;
    std::size_t Removed = 0;
    std::string Inserted;
};
VkTextChange ChangeBetween(std::string_view before, std::string_view after);

// Where a change of the user's came from.
enum class VkInputSource {
    Key,   // a key typed (or an input method's single character)
    Whole, // a text put in at once
};

struct VkInputVerdict {
    enum class Kind {
        Keep,   // the change stands as it is
        Take,   // the change stands as `Text`: the text taken whole
        Refuse, // the edit keeps the text it held, and the user is told why
    };
    Kind Verdict = Kind::Keep;
    // Take: the edit's new text; the places, in the text after the change, of its characters; and where
    // the cursor stands in it (where it stood, less what was taken out before it), as the number of those
    // places before it.
    std::string Text;
    std::vector<std::size_t> Taken;
    std::size_t Cursor = 0;
    // Refuse: the place, in the text after the change, of the character refused (for a key refused for
    // the length, the key's own); npos when a text put in at once is refused for its length.
    std::size_t RefusedAt = std::string::npos;
    // Refuse: whether a key was refused (its message names the character alone), else a text put in at
    // once, with the places, in the text after the change, of the characters the message quotes (the text
    // as the field read it).
    bool OfKey = false;
    std::vector<std::size_t> Quoted;
    // Refuse: what the field takes, in words ("a whole number of at most 4 characters").
    std::string Takes;
};

// The verdict on a change of the user's from `before` to `after`. `cursor` is where the edit's cursor stands
// in the text after the change (npos: after the stretch in which the texts differ).
VkInputVerdict JudgeUserChange(const VkEditConstraintSpec& spec, std::string_view before,
                               std::string_view after, VkInputSource source,
                               std::size_t cursor = std::string::npos);

// The text as the field takes a text put in at once: where the rule judges a form (a number, hexadecimal
// digits, an address), without the blanks and line breaks around it; a whole or unsigned number without
// the blanks or commas that group its digits by three (a real number: without the blanks); hexadecimal
// digits without the blanks between them. Nothing else is changed: what is left over is judged as it
// stands. `kept`, when given, receives the place in `text` of each character taken.
std::string TakenWhole(const VkEditConstraintSpec& spec, std::string_view text,
                       std::vector<std::size_t>* kept = nullptr);

// The characters of a text as the edit shows it (a surrogate pair as one), each with the place in the text's
// value bytes where its bytes begin. `toBytes` converts one character as the edit converts its text.
struct VkShownCharacters {
    std::vector<QString> Characters;
    std::vector<std::size_t> Starts;
};
VkShownCharacters ShownCharacters(const QString& text,
                                  const std::function<std::string(const QString&)>& toBytes);

// The characters whose bytes hold the places (each character once, in the order of the places).
QString CharactersAt(const VkShownCharacters& shown, const std::vector<std::size_t>& places);

// What a refusal tells the user, beginning with a blank as the library's messages do: for a key, ` The
// character "." was not taken: the field takes a whole number of at most 5 characters, and it keeps what
// it held.`; for a text put in at once, ` The text "1.000" was not taken for the character ".": ...`, or,
// refused for its length, ` The text "100000" was not taken: the field takes at most 5 characters, ...`.
// The characters are named as the edit shows them (`shown`: the text after the change), so that one the
// value bytes cannot hold as itself is named as what the user typed.
QString InputRefusalMessage(const VkInputVerdict& verdict, const VkShownCharacters& shown);

// How a message names a character: `"."`; a character beyond ASCII followed by its code (`(U+4E2D)`); one
// the edit does not show as itself by its code alone (`U+000A (line break)`).
QString NamedCharacter(const QString& character);
