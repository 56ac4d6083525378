#pragma once

#include <cstdint>
#include <string_view>

class QWidget;

// Checks of address texts that the feature dialogs share, and the value of a hexadecimal text. A check
// that fails shows its message once in a plain message box (one OK button) and returns false; the caller
// decides what happens next. The texts are checked as they stand: nothing is trimmed. Given the caption of
// the field the text comes from (`field`), a check names it before its message ("Next Hop: Please input a
// valid IP"). Every check first refuses a character the field does not show as what it is (a no-break
// space, a control character: UnseenCharacterOf), naming it: the address's own message would not say
// what is wrong.

// The messages of CheckIPv6HexText; each dialog passes the one it shows.
inline constexpr const char* kIpv6InvalidValueMessage = "Invalid Ipv6 Address value";
inline constexpr const char* kIpv6PleaseInputMessage = "Please input a valid IPv6 address";
inline constexpr const char* kIpv6InvalidDataMessage = "Invalid data!";

inline constexpr const char* kInvalidMacMessage = "Invalid MAC address";
// The message of the dialogs' own IPv4 checks (the generic editor's check ends its message with a full stop).
inline constexpr const char* kInvalidIPv4Message = "Please input a valid IP";
// The message of the ARP spoofing prevention dialog for a dot that no digit follows.
inline constexpr const char* kInvalidIpDotMessage = "Please input a valid   IP";

// True when the text is exactly `count` hexadecimal digits of either case.
bool IsHexDigitsText(std::string_view text, std::size_t count);
// True for a dotted IPv4 text by the rules of CheckIPv4Text; shows nothing.
bool IsDottedIPv4Text(std::string_view text);

// A MAC address as exactly 12 hexadecimal digits; else "Invalid MAC address".
bool CheckMacHexText(std::string_view text, QWidget* parent = nullptr, std::string_view field = {});
// An IPv6 address as exactly 32 hexadecimal digits; else the dialog's message.
bool CheckIPv6HexText(std::string_view text, std::string_view message, QWidget* parent = nullptr,
                      std::string_view field = {});
// An IPv6 flow label as exactly 8 hexadecimal digits (four octets); else "Invalid data!".
bool CheckFlowLabelHexText(std::string_view text, QWidget* parent = nullptr);
// A dotted IPv4 address: at most 15 characters, four parts of decimal digits joined by three dots; a part
// before a dot has one to three digits and is at most 255, the last part is judged by its value (at most
// 255); a part of value 0 must not hold "00" (leading zeros are allowed otherwise). Else "Please input a
// valid IP".
bool CheckIPv4Text(std::string_view text, QWidget* parent = nullptr, std::string_view field = {});

// The dotted IPv4 check of the security and routing dialogs: four parts of one to three decimal digits
// joined by three dots, each at most 255, a part of value 0 not written with "00"; leading zeros such as
// "01" are allowed, and the text has no length limit of its own. Else a message: `dotMessage` when a dot
// ends the text or is followed by something other than a digit, "Please input a valid IP" otherwise.
// Produces no value and keeps no state.
bool ParseIPv4Text(std::string_view text, QWidget* parent = nullptr,
                   const char* dotMessage = kInvalidIPv4Message, std::string_view field = {});

// The refusal of a character the field does not show as what it is (UnseenCharacterOf), shown as the
// checks above show theirs and named by the field's caption where one is given; false when the text holds
// none. The dialogs' own checks of a form call it first.
bool RefuseUnseenCharacter(std::string_view text, QWidget* parent = nullptr, std::string_view field = {});

// The value of the hexadecimal digits at the start of the text, read until the first other character and
// at most eight digits (32 bits); 0 when the text starts with none. Eight digits from 80000000 up give
// the negative number of the same 32 bits.
int32_t HexTextToInt(std::string_view text);
