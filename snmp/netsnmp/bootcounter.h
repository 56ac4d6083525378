#pragma once

#include <string>

// The engine-boots file: one line per local SNMPv3 engine, "<engine ID in hexadecimal> <boots>", so that
// every start of the program can count one more boot for its engine. Lines of other engines, and lines
// this code does not understand, are kept as they are when the file is written.
namespace snmpa {

inline constexpr int kMaxEngineIdLength = 32;
inline constexpr int kMaxEngineBoots = 2147483647;

// Reads the boots of an engine into `boots` (0 unless a count was read). Returns
//    0  the count was read;
//   -1  the file has no line for the engine;
//   -2  the file cannot be opened;
//   -3  the engine ID is empty or longer than 32 octets;
//   -4  the engine's line holds no count from 0 to 2147483647.
int GetBootCounter(const std::string& fileName, const std::string& engineId, int& boots);

// Stores the boots of an engine, replacing its line or adding one; the file is replaced as a whole, so a
// failure leaves the old file intact. Returns 0 on success, -3 for an unusable engine ID or count, and -1
// when the file cannot be read or written (an existing file without write permission is not replaced).
int SaveBootCounter(const std::string& fileName, const std::string& engineId, int boots);

} // namespace snmpa
