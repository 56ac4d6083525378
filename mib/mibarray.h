#pragma once

#include "snmp/mibvardef.h"

// One descriptor array of the dictionary with what a request needs to read it. The generator writes
// one of these per array, as `Array` in the array's namespace beside `Var`, the named positions of
// its variables; a dialog names both, so a wrong name fails the build instead of the dialog's opening:
//
//     Static = AddRequest(QBridgeVlanStaticTable::Array);
//     Static->BindFormat(QBridgeVlanStaticTable::Name, "%s{l32}", ED_VLANName);
//
// A per-model pair (the maker's tables that exist once per model) is one MibArray holding both
// arrays; ConnectedModelArray (mib/mibdictionary.h) gives the one of the switch at hand.
struct MibArray {
    // The array's key: its base OID; "base [First label, N vars]" or "base [First label, N vars, .rel]"
    // where arrays share a base OID; per-model pairs write the model arc as {1|3}.
    const char* key = nullptr;
    // The feature group whose module holds the array.
    const char* module = nullptr;
    // The descriptors; of a per-model pair, the KMR-6400-28 array (model arc 1). Read them through
    // ConnectedModelArray unless the model does not matter.
    const MibVarDef* defs = nullptr;
    // Of a per-model pair, the KMR-6400-52 array (model arc 3); null for every other array.
    const MibVarDef* defs52 = nullptr;
    // The number of variables, and how many of them (the first ones) index a table row; 0 for scalars.
    int varCount = 0;
    int indexCount = 0;

    bool IsPerModel() const { return defs52 != nullptr; }
};
