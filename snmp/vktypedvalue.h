#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>

struct VkSNMPVar;

// What a text typed for a whole variable must be before it is written. The conversion by syntax takes
// the empty text of a number as 0 and writes any number its syntax holds; a field the user emptied, a
// number outside the range its label states and a VLAN ID that names no VLAN are refused here instead,
// before anything is sent, with a message the caller puts after the field's name.

// The message of the first reason why the text typed for the variable cannot be written as it stands,
// or nothing when it can:
// - the empty text of a number syntax: a number field the user emptied is never written as 0;
// - a number that is not a whole decimal number ("0x10", "1e2") or lies outside the numbers the field
//   takes (TypedNumberSpans): the range its label states at its end ("Time Zone (-779-839)"), 1 to 4094
//   for a VLAN ID, else what its syntax holds; the message states the range;
// - a DateAndTime whose month (1-12), day (1-31), hour (0-23), minute (0-59), second (0-60) or tenths
//   (0-9) are out of range, a port list that names no ports of the form "1,3-5";
// - an address of another width than its syntax's: a MAC address that is not 6 octets (12 hexadecimal
//   digits), an IPv6 address that is not 16, an InetAddress that is neither 4 nor 16, an IPv4 address
//   that is not four dotted numbers; an empty text is too short;
// - any other text the variable's syntax does not take. The message says what form the syntax takes
//   where it has one (an address, a date, a port list, hexadecimal octets), else it is the library's
//   value error text.
// The messages are the library's and begin with a blank. A variable with named values is checked by the
// value of the name typed.
std::optional<std::string> TypedValueBreach(const VkSNMPVar& var, std::string_view text);

// The whole numbers a number field takes, as spans of values from low to high.
using NumberSpans = std::vector<std::pair<int64_t, int64_t>>;

// TypedValueBreach of a text typed for a new row's index variable. An index number is never negative (a
// sub-identifier has no sign; -1 is never written as 4294967295), and a port (IsPortVariable) is one of
// the switch's `ports` (SessionPortSpans, snmp/sessionports.h), or at least 1 where they are not known.
std::optional<std::string> TypedIndexBreach(const VkSNMPVar& var, std::string_view text,
                                            const NumberSpans& ports);

// The numbers a number variable (integer, counter, gauge, unsigned) takes when typed, as a value or, with
// `index`, as a row index: the range its label states, else 1 to 4094 for a VLAN ID, else for an index
// port the ports given, else what the syntax holds (-2147483648 to 2147483647, or 0 to 4294967295); an
// index takes no negative number. An index that is none of these may be 0: tables such as the priority
// maps count from it.
NumberSpans TypedNumberSpans(const VkSNMPVar& var, bool index, const NumberSpans& ports);

// An address text of another width than its syntax's (see TypedValueBreach), or nothing: the check that
// reading the controls makes of every whole address whatever checked it before, so that no write sends
// a MAC address of seven octets. The empty text and texts that are no value of the syntax are left to
// the conversion.
std::optional<std::string> WidthBreach(int32_t syntax, std::string_view text);

// A text typed for a table's row index that names no row: a name (a text variable) that is empty or
// blanks only, which names no row the user could tell, or any other index left empty, which names
// none at all. A new row is refused so before anything is sent.
std::optional<std::string> IndexNameBreach(const VkSNMPVar& var, std::string_view text);

// What a text the syntax does not take should have been: the form of the syntax's values where it has
// one the user can be told ("Please enter a MAC address of 12 hexadecimal digits, ..."), else the
// library's value error. Begins with a blank, as the library's messages do.
std::string FormMessage(int32_t syntax);

// The message that names the field: its caption (blanks and a closing colon cut off), a colon and the
// message.
std::string FieldMessage(std::string_view caption, std::string_view message);

// The first character of a field's text that the field does not show as what it is
// (platform/widgettext.h ShowsUnlikeItself: a line break or a tab pasted with the text, a C1 control, a
// soft hyphen, a no-break space, a NUL), or nothing when it holds none. A field names such a character before
// it judges the text by its form (an address, a MAC address, a number) or writes it as characters: the user
// cannot see what is wrong otherwise. The byte form reads the text as the widget boundary shows it (UTF-8
// text as its characters, other bytes one character each).
std::optional<char16_t> UnseenCharacterOf(const QString& text);
std::optional<char16_t> UnseenCharacterOf(std::string_view bytes);

// What refuses such a character, beginning with a blank as the library's messages do: " The text holds the
// control character U+000A (line break), which the field does not show; please remove it!"; the no-break
// space is to be typed as a plain space.
std::string UnseenCharacterMessage(char16_t code);
// Such a character by its code, with its name where it has a common one: "U+000A (line break)".
std::string UnseenCharacterName(char16_t code);

// The range that a number variable's label states at its end: "(low-high)" or "(low-high unit)", as in
// "Poll Interval (30-99999 sec)". Nothing for a label that states none, and for a variable that is no
// number (the labels of masks and lists name what they cover, "Offset Mask (16-31)").
std::optional<std::pair<int64_t, int64_t>> StatedRange(const VkSNMPVar& var);

// Whether the variable is a VLAN ID: a number whose label ends in "VLAN ID" or is "VLAN-based ID".
bool IsVlanIdVariable(const VkSNMPVar& var);

// Whether the variable is a port of the switch: a number labelled "Port", "Port Number" or "Port Index"
// (blanks aside). Other labels that hold "Port" name what is no front port, or a receive port that may be
// 0 ("ReceivePort").
bool IsPortVariable(const VkSNMPVar& var);
