#pragma once

#include "snmp/vkeditconstraintspec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

struct VkSNMPVar;

// The values the write audit types into a control, derived from the variable it is bound to (its syntax,
// its label's stated range, its option list) and the edit's input rule, and the oracle that says what the
// switch must receive for a text a control shows.

enum class CaseKind {
    Valid,       // another valid value of the syntax and the input rule
    TooShort,    // fewer characters or octets than the syntax or the rule takes
    TooLong,     // more of them
    OutOfRange,  // a number or an address part beyond its range
    Emptied,     // the empty text
    Unencodable, // a character the switch's strings cannot carry
    DigitShort,  // a hexadecimal or address text one digit short of the value: an odd count
    DigitLong,   // one digit more than the value: an odd count
    // A text holding a tab, a carriage return and a line feed: typed (a key press never puts one into an
    // edit, but an input method commits any character its user enters by its code), and pasted from the
    // clipboard, as a line copied from a file arrives.
    ControlTyped,
    ControlPasted,
    MinusOne, // the number -1
    Zero,     // the number 0
    // Another valid value typed, then the Enter key: what was typed is written by that press or kept for
    // the press that follows; never put back to what the switch holds.
    EnterKey,
    // A text holding a character of Latin-1 that the edit does not show as itself: a C1 control (U+0085,
    // U+009B) prints nothing, a soft hyphen (U+00AD) shows only where a line breaks, a no-break space
    // (U+00A0) looks like a space. Typed (the input method commits it) and pasted.
    UnshownTyped,
    UnshownPasted,
};

const char* CaseName(CaseKind kind);

// How the write button is pressed for a case.
enum class PressKind {
    Once,        // one click, as a user presses it
    Measure,     // one click just before the presses below, in the state they start from: their measure
    QueuedTwice, // a double click (two clicks 60 ms apart) delivered before the program handled either
    DoubleClick, // a user's double click: two clicks whose events are 60 ms apart
    DuringRead,  // one click while a read of the form's request, started just before, is in flight
    // The keyboard on the focused button: Space twice and Enter twice 60 ms apart (the second press goes
    // to whatever has the focus once the first has been handled), Space once more while a slowed write
    // of the first is out, Enter held down with its repeats marked as auto-repeated, and Enter and Space
    // held down with their repeats as an X server makes them (a release and a press of one stamp, most
    // pairs not marked); each repeat of a held key made and handled as it comes, also after the first
    // press's write has told its outcome.
    SpaceTwice,
    EnterTwice,
    KeyDuringWrite,
    HeldEnter,
    HeldEnterAsXServer,
    HeldSpaceAsXServer,
    // One click with the switch refusing the write's last SET (the SET that carries what no SET before
    // it carries), and, for a write of several SETs, one with the switch refusing its first: judged by
    // what the form tells of the refusal.
    RefusedLast,
    RefusedFirst,
};

struct EditCase {
    CaseKind Kind = CaseKind::Valid;
    QString Text;
    PressKind Press = PressKind::Once;
};

// The case as findings name it: its kind, and how the button was pressed where that was not once.
std::string CaseTitle(const EditCase& edit);

// The characters the unshown cases type: each as a byte of Latin-1.
const std::vector<unsigned char>& UnshownCharacters();
// The first byte of the text that an edit does not show as itself (a C1 control 0x80-0x9F, the no-break
// space 0xA0, the soft hyphen 0xAD); none where it has none.
std::optional<unsigned char> UnshownByte(const std::string& bytes);
// The character's code and name as a refusal gives them: "U+00AD (soft hyphen)".
std::string CharacterCode(unsigned char byte);
// What a refusal of a text holding that character leaves unsaid: its code ("U+00AD") in some message,
// and, for the no-break space, that a plain space is to be typed; empty when the messages say both.
std::string UnsaidOfCharacter(const std::vector<std::string>& messages, unsigned char byte);

// The messages of a press that another press of the same write did not give (`once`), each counted:
// numbers (times, indexes) are alike in both.
std::vector<std::string> ExtraMessages(const std::vector<std::string>& once,
                                       const std::vector<std::string>& now);

// What an edit is bound to, as far as the values typed into it go.
struct EditTarget {
    int32_t Syntax = 0;
    // The variable's label: the range it states, and whether it is a VLAN ID.
    std::string Label;
    // The edit's input rule; none for an edit without one (any text).
    std::optional<VkEditConstraintSpec> Rule;
    // The edit shows its texts in Shift_JIS (character set 128).
    bool ShiftJis = false;
    // What the rule's check function takes, where it is one of the library's validators: a subnet mask,
    // or numbers of a range (besides 0).
    bool Mask = false;
    std::optional<std::pair<int64_t, int64_t>> CheckedRange;
    // The address kind comes from the field's name, not from its rule: the values typed are addresses,
    // but nothing about the variable says that another text is none.
    bool AddressByName = false;
    // The variable is an index of its table: a number is a sub-identifier of the row's OID, never
    // negative.
    bool Index = false;
    // The last port of the switch (of its model, or of the stack's units), for an index that names a
    // port; 0 where it is not known.
    int LastPort = 0;
};

EditTarget TargetOf(const VkSNMPVar& var, const VkEditConstraintSpec* rule, bool shiftJis);

// Valid values for the edit, each differing from `current` and from one another: the first is the one a
// write tries first, the second the one that follows a refused value.
std::vector<QString> ValidTexts(const EditTarget& target, const QString& current, std::size_t count = 2);

// The cases of the edit: a valid value first, then the wrong ones that apply to its syntax and rule, and
// last the presses of valid values of their own (PressCases).
std::vector<EditCase> EditCases(const EditTarget& target, const QString& current);

// The presses otherwise than once that the cases of a control end with, in order.
const std::vector<PressKind>& OtherPresses();

// The cases that press the write button once more as a measure and then otherwise than once, each with a
// valid value in `texts` (in order, the last again where there are fewer): the measure, a double click
// queued, a double click, during a read, the keyboard's presses, then the writes the switch refuses.
std::vector<EditCase> PressCases(const std::vector<QString>& texts);
// Takes the cases that press otherwise than once out of `cases`, for a form that runs them after the others
// (their rows would change the fresh values the others' rows take).
std::vector<EditCase> TakePresses(std::vector<EditCase>& cases);

// The bytes a text stands for in a widget, converted here on its own: UTF-8, or Shift_JIS in a widget of
// character set 128; none when a character has no byte form there (a lone surrogate; in Shift_JIS, one
// it does not hold).
std::optional<std::string> WidgetBytes(const QString& text, bool shiftJis);

// What a SET must carry for a variable of that syntax (a value text of its named values already turned
// into the value) whose control shows `bytes`: the SET log's text of the value, or, in `Refusal`, why the
// text cannot be written as it stands (a number that is none or out of its syntax's range, octets too
// few or too many for a fixed-width syntax, a text the syntax does not take).
struct Expectation {
    std::optional<std::string> Value;
    std::string Refusal;
};
Expectation ExpectedValue(int32_t syntax, const std::string& bytes);

// What a SET must carry for the text `bytes` of an edit: as its syntax takes it (ExpectedValue), and
// refused besides where the field says the text is wrong: a number outside the range it states (its
// rule's bounds, its label's range, the VLAN IDs, the ports of the switch for a port index, no
// negative index), a display string holding a control character (below 0x20, or 0x7F), an address of
// another form than the one its rule takes.
Expectation ExpectedFor(const EditTarget& target, const std::string& bytes);

// Whether the variable of the target names a port of the switch: a whole-number index whose label is
// a port's ("Port", "Port Number", "Port Index", ...).
bool IsPortIndex(const EditTarget& target);

// The ports a port-list text names ("1,3-5"), from 1; none for a text that is no port list.
std::optional<std::vector<int>> PortsOfText(const std::string& text);
// The ports whose bits the SET log's hexadecimal text sets (bit 0 of the first octet is port 1).
std::vector<int> PortsOfHex(const std::string& hex);
