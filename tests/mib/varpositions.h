#pragma once

#include "mib/mibarray.h"

#include <vector>

// One named variable position of an array (an enumerator of the array's `Var`) and the label of the
// descriptor it is meant to name.
struct VarPosition {
    int position = 0;
    const char* label = nullptr;
};

struct ArrayPositions {
    const MibArray* array = nullptr;
    std::vector<VarPosition> positions;
};

// Every array of the dictionary with its named positions in the order of the enumerators. The table
// is written by tools/gen-dictionary beside the dictionary (varpositions_table.cpp).
const std::vector<ArrayPositions>& AllArrayPositions();
