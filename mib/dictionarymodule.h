#pragma once

#include "snmp/vkoptionlist.h"
#include "snmp/vksnmpledcolormaplist.h"

// Runs a dictionary module's construction routine when the program starts and its destruction routine
// when it ends. Each module defines one of these after its list objects, so the lists exist (empty)
// before the routine fills them and are emptied before they are destroyed; C++ destroys static objects
// in the reverse order of their construction, so modules are released in the reverse order of their
// building.
class DictionaryModule {
public:
    DictionaryModule(void (*build)(), void (*release)()) : release_(release) { build(); }
    ~DictionaryModule() { release_(); }
    DictionaryModule(const DictionaryModule&) = delete;
    DictionaryModule& operator=(const DictionaryModule&) = delete;

private:
    void (*release_)();
};

// Fills a list object from its pairs. A list built before is emptied first, so a construction routine
// run twice leaves each list holding its pairs once.
inline void BuildOptionList(VkOptionList& list, const OptionPair* pairs) {
    list.Clear();
    list.Append(pairs);
}

inline void BuildColorMap(VkSNMPLedColorMapList& map, const LedColorPair* pairs) {
    map.Clear();
    map.Append(pairs);
}
