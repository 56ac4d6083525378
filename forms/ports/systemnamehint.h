#pragma once

#include <string>
#include <string_view>

// The hint of the local system name: the name broken into lines of 79 characters (a line feed put in
// as every 80th character), the last line shorter; a name of fewer than 80 characters stays as it is.
std::string SystemNameHint(std::string_view name);
