#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The decisions of the security dialogs that depend on values alone, apart from their widgets.

// Login and enable method lists: the four methods as their type values, 0 for a method left unset (its
// type shows nothing or "other"). A method of the terminal type (local, or local-enabled in the enable
// list) or "none" ends the list: a method after it is never tried.
inline constexpr int kMethodUnset = 0;
inline constexpr int kMethodOther = 9;
inline constexpr int kMethodNone = 8;
inline constexpr int kMethodLocal = 6;
inline constexpr int kMethodLocalEnabled = 7;
inline constexpr int kMethodServerGroup = 5;

using MethodTypes = std::array<int, 4>;

// The slot value of a type: unset for "other" (and for none chosen).
int MethodSlot(std::optional<int> type);
// True when no set method follows a method that ends the list.
bool CheckMethodOrder(const MethodTypes& methods, int localType);
// The methods (0-based) to leave out of a write: every unset one and every one after the first method
// that ends the list.
std::vector<int> IneffectiveMethods(const MethodTypes& methods, int localType);

// The guest VLAN name the switch holds, compared with the one typed: the same (held and equal), none held
// (one typed), a different one held, or neither.
enum class GuestVlanName { Same, NoneHeld, Different, BothEmpty };
GuestVlanName CompareGuestVlanName(std::string_view held, std::string_view typed);

// SSL cipher suites: the four suites as the bits 0x80, 0x40, 0x20 and 0x10 of the first octet, written
// as its two hexadecimal digits. A value of exactly two digits gives the four states of its first digit;
// any other text gives none.
using CipherSuites = std::array<bool, 4>;
std::optional<CipherSuites> DecodeCipherSuites(std::string_view text);
std::string EncodeCipherSuites(const CipherSuites& enabled);

// The number of a stack port within its unit of 64 ports: 1 to 64, 0 for port 0.
int PortWithinUnit(int port);
