#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Port lists as the switch carries them: bit k of the octets (k from 0, the most significant bit of the
// first octet first) stands for port k + 1. The selector tabs, the per-unit port grids and the request's
// port bindings all read and write port lists through these two functions, so that a value of any length
// is shown and written the same way everywhere.

// The first `count` bits of the octets. Bits that the octets do not reach read as clear, so a short value
// shows the ports it holds instead of failing.
std::vector<bool> DecodePortBits(std::string_view octets, std::size_t count);

// The octets with their first bits.size() bits replaced by `bits`. The result is as long as `kept` (a list
// the switch holds goes back at its length), longer only as far as a set bit beyond it needs; without
// `kept` (a new list) as long as the bits need. Every bit beyond bits.size() keeps its value from `kept`,
// so ports that a dialog does not show (the other units of a stack) survive a write.
std::string EncodePortBits(std::string_view kept, const std::vector<bool>& bits);
