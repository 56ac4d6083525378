#pragma once

#include "snmp/snmpsession.h"

#include <QTemporaryDir>

// Opens the program's SNMP session once per test process, with its boot counter file in a folder of
// its own that goes when the process exits.
inline void OpenTestSessionOnce() {
    static QTemporaryDir workDir;
    static const bool opened = [] {
        InitSnmpSession(workDir.path().toStdString());
        return true;
    }();
    (void)opened;
}
