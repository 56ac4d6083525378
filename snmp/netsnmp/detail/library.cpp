#include "snmp/netsnmp/detail/library.h"

#include "snmp/netsnmp/detail/netsnmp.h"

#include <cstdlib>
#include <string>

namespace snmpa::detail {
namespace {

// Sets an environment variable for the lifetime of the object and restores the previous state after.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            hadValue_ = true;
            oldValue_ = old;
        }
        setenv(name, value, 1);
    }
    ~EnvironmentOverride() {
        if (hadValue_) {
            setenv(name_, oldValue_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* name_;
    bool hadValue_ = false;
    std::string oldValue_;
};

bool Initialise() {
    // No snmp.conf of any user or of the system, no persistent store, no host files.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_ALARM_DONT_USE_SIG, 1);
    // The persistent directory and the configuration directories are scanned at start-up (certificate
    // indexes, certificate folders) even when nothing is read from them: point them, and the MIB
    // directories, at a path that is not a directory.
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, "/dev/null");
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, "/dev/null");
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_MIBDIRS, "/dev/null");
    // No MIB module is loaded: OIDs are parsed and printed by the adapter's own value types.
    EnvironmentOverride noMibs("MIBS", "");
    init_snmp("kmr6400");
    return true;
}

} // namespace

bool EnsureLibraryInitialised() {
    static const bool initialised = Initialise();
    return initialised;
}

} // namespace snmpa::detail
