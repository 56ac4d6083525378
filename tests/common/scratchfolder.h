#pragma once

#include <string>

class QProcessEnvironment;

// The scratch folder of a test process: a folder of its own, <root>/<process ID>, under the build tree.
// TMPDIR points at it, so that every QTemporaryDir and anything else that asks for the temporary folder
// (the working folders of the fixtures, Qt's own runtime folder) lands there and not in the system's
// temporary folder. The process removes it when it exits; the folder of a process that did not get
// that far (an abort under a sanitizer, a time-out's kill) is removed by the next test process that
// starts under the same root. A folder in which a simulated switch still runs is never removed: the
// switch, which ends with the test process that started it, removes its own folder first.
//
// Makes the folder, removes those of processes that have ended, points TMPDIR (and net-snmp's
// SNMP_PERSISTENT_DIR, for the tools a test starts) at it and has it removed at exit. Returns its path;
// empty, and nothing changed, when the folder cannot be made.
std::string UseScratchFolder(const std::string& root);

// Gives a child process the temporary folder the test process started with: for a child that outlives
// the test process (a simulated switch started again), whose files must not go with the scratch folder.
void UseOuterTempFolder(QProcessEnvironment& environment);
