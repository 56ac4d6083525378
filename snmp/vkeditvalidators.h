#pragma once

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

// Address and number validators of the input rules. The Is... functions test a text; the Check...
// functions read an edit's text, show their own message where they have one, and tell whether it
// passed.

inline constexpr std::string_view kInvalidIpMessage = "Please input a valid IP.";
inline constexpr std::string_view kIntervalMessage = "Pleaase Input a Number between 60 and 1000000 or 0.";
inline constexpr std::string_view kBandwidthMessage = "Pleaase Input a Number between 64-1024000 or 0.";

// At most 16 characters, exactly four "."-separated whole numbers from 0 to 255.
bool IsIpAddressText(std::string_view text);
// An IPv4 address whose first part is from 224 to 239.
bool IsMulticastIpText(std::string_view text);
// Exactly 32 hexadecimal digits.
bool IsIpv6Text(std::string_view text);
// An IPv6 address of 32 digits in the multicast range ff00::/8.
bool IsMulticastIpv6Text(std::string_view text);
// Six parts of exactly two hexadecimal digits separated by "-" (or else by "."), or 12 digits.
bool IsMacText(std::string_view text);
// For a text that passed IsMacText: not the broadcast address, not more than nine "0" from the third
// character on, and an odd second character.
bool IsMulticastMacText(std::string_view text);
// For a text that passed IsMacText: not all zeros, and an even second character.
bool IsUnicastMacText(std::string_view text);
// A dotted subnet mask: all zeros, or contiguous ones from the left.
bool IsSubnetMaskText(std::string_view text);
// Up to four hexadecimal digits.
bool IsHex16Text(std::string_view text);
// At most 10 characters, a whole number that is 0 or from 60 to 1000000.
bool IsIntervalText(std::string_view text);
// A whole number that is 0 or from 64 to 1024000.
bool IsBandwidthText(std::string_view text);

bool CheckIpAddressText(QLineEdit* edit);
bool CheckMulticastIpText(QLineEdit* edit);
bool CheckIpv6Text(QLineEdit* edit);
bool CheckMacText(QLineEdit* edit);
bool CheckMulticastMacText(QLineEdit* edit);
bool CheckUnicastMacText(QLineEdit* edit);
bool CheckSubnetMaskText(QLineEdit* edit);
// On success the edit's text becomes the upper-case digits padded with leading "0" to four.
bool CheckHex16Text(QLineEdit* edit);
bool CheckIntervalText(QLineEdit* edit);
bool CheckBandwidthText(QLineEdit* edit);

// What the user is told when a check function that shows no message of its own refuses a text: the
// form the edit takes, so that the refusal says what to enter and stops the button the user pressed
// as every other refusal does. Empty for a check that shows its own message and for a check function
// not declared here.
std::string SilentCheckMessage(const std::function<bool(QLineEdit*)>& check);
