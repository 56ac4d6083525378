#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes of a text file the program reads (a device file, the registry file, a message file), without
// a leading UTF-8 byte order mark: editors on Windows put one at the start of a file, and it would
// otherwise be read as part of the first line. Only one mark, at the very start, is dropped; every other
// byte, line ends included, stays as it is. Backslash paths are accepted (NativePath). Nothing when the
// file cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

// The text without one leading UTF-8 byte order mark (EF BB BF).
std::string_view WithoutByteOrderMark(std::string_view text);
