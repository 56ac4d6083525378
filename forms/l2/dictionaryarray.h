#pragma once

#include "mib/mibdictionary.h"

// The array of the dictionary with that key; a key the dictionary does not hold raises the framework's
// exception (a dialog built over a missing array is a programming error).
const MibArrayInfo* DictionaryArray(const char* key);
