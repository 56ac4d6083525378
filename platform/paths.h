#pragma once

#include <string>
#include <string_view>

// Paths written with backslashes ("errmsg\common.err", "..\Conf\MBF\") are accepted everywhere and
// mapped to '/'. Relative paths stay relative to the working directory.
std::string NativePath(std::string_view path);

bool FileExists(const std::string& path);

// The process's current directory, without a trailing separator.
std::string CurrentDirectory();

// The directory of the running executable.
std::string ExecutableDirectory();

// The running executable's file name, without its directory.
std::string ExecutableFileName();
