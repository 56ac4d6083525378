#pragma once

// Internal to the SNMP adapter.
namespace snmpa::detail {

// Prepares net-snmp once per process: no configuration files, no persistent store, no MIB files. The
// caller's environment is left as it was. Returns false when the library could not be prepared.
bool EnsureLibraryInitialised();

} // namespace snmpa::detail
