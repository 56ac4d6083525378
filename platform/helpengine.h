#pragma once

#include <string>

class QWidget;

// Opens a help file with the desktop's opener for its type. A missing file, or a desktop that has no
// opener for it, is reported to the user; returns whether the file was handed to an opener.
bool OpenHelpFile(const std::string& path, QWidget* parent);
