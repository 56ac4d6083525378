#pragma once

#include "main/startuptexts.h"

#include <string>
#include <string_view>
#include <vector>

class QWidget;

// The external MIB viewers: programs of the network-management system that show one named view of
// the switch. A view switch is "/T" + viewer name + "_" + view name ("/TRmon_History"); the viewer's
// program is named by the part between "/T" and the first "_".

// The viewer's program name; empty for a view switch without "_".
std::string MibViewerName(std::string_view view);

// The viewer's arguments, one switch glued to its value each: "/I" and the address, then for a
// VersionText of "3" the version-3 settings "/t", "/v", "/d", "/m", "/n", "/l", "/a", "/p", "/A", "/P",
// "/c" (each also when its text is empty), otherwise "/R" and "/W", and last the view switch.
std::vector<std::string> BuildMibToolArguments(std::string_view view, const StartupTexts& texts,
                                               std::string_view deviceAddress);

// The viewer's command line as one text: the program name, then a blank before each argument.
std::string BuildMibToolCommandLine(std::string_view view, const StartupTexts& texts,
                                    std::string_view deviceAddress);

// Starts the viewer with its argument vector. A viewer that cannot be started is reported to the user;
// returns whether it started.
bool LaunchMibTool(std::string_view view, const StartupTexts& texts, std::string_view deviceAddress,
                   QWidget* parent);
