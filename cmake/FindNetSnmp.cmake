# Locates net-snmp's libsnmp. Only the SNMP adapter (snmp/netsnmp/) may link it.
find_path(NetSnmp_INCLUDE_DIR net-snmp/net-snmp-config.h)
find_library(NetSnmp_LIBRARY netsnmp)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(NetSnmp REQUIRED_VARS NetSnmp_LIBRARY NetSnmp_INCLUDE_DIR)
if(NetSnmp_FOUND AND NOT TARGET NetSnmp::NetSnmp)
    add_library(NetSnmp::NetSnmp UNKNOWN IMPORTED)
    set_target_properties(NetSnmp::NetSnmp PROPERTIES
        IMPORTED_LOCATION "${NetSnmp_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${NetSnmp_INCLUDE_DIR}")
endif()
