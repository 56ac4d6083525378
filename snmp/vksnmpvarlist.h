#pragma once

#include "snmp/mibvardef.h"
#include "snmp/vkoidtext.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VkOptionList;

// Kinds of a variable list: how the engine reads it and which OIDs a SET uses.
enum VkVarListKind : uint8_t {
    SVT_SV = 0,  // scalars: one GET, each OID with ".0"
    MVT_SV = 1,  // given instances: one GET at the base OIDs themselves
    MVT_FMV = 2, // a table walked by GET-NEXT; bound controls stay disabled until a row is selected
    MVT_UMV = 3, // a table walked by GET-NEXT
};

// True for the kinds of a table, which are read by a walk.
inline bool IsWalkKind(uint8_t kind) {
    return kind == MVT_FMV || kind == MVT_UMV;
}

// The run-time copy of a descriptor: the list's own texts, the shared option list, and the variable's
// current value and last OID as texts (the last OID kept as sub-identifiers, its text made when asked
// for). `access` holds the descriptor's flags plus the run-time flags hidden (16) and invalid (32) that
// dialogs set. text1 is the read formula, text2 the write formula, text3 is carried along unread.
struct VkSNMPVar {
    std::string oid;
    std::string label;
    int32_t syntax = 0;
    int32_t access = 0;
    const VkOptionList* options = nullptr;
    std::optional<std::string> text1;
    std::optional<std::string> text2;
    std::optional<std::string> text3;
    std::string value;
    VkOidText lastOid;
};

// The variables one request reads and writes, built from a descriptor array. The engine, the value
// conversions and the bindings address variables by their position.
class VkSNMPVarList {
public:
    // The empty list: kind 0, no index columns, no variables.
    VkSNMPVarList() = default;
    VkSNMPVarList(const MibVarDef* defs, uint8_t kind, int32_t indexCount);
    // Starts empty and assigns `other` as operator= does, so InstanceSuffix stays empty.
    VkSNMPVarList(const VkSNMPVarList& other);
    // Takes Kind, IndexCount, Description and a deep copy of every variable (value, last OID and
    // run-time flags included). InstanceSuffix and OwnedOptionLists are not touched.
    VkSNMPVarList& operator=(const VkSNMPVarList& other);
    ~VkSNMPVarList();

    // Appends copies of the descriptors of a static array; a null array appends nothing.
    void Append(const MibVarDef* defs);
    // Every variable's oid becomes oid + "." + text.
    void AppendInstance(std::string_view text);

    int32_t Count() const { return static_cast<int32_t>(vars_.size()); }
    // The variable at position i; a position outside the list raises std::out_of_range.
    VkSNMPVar& Item(int i);
    const VkSNMPVar& Item(int i) const;

    // Its oid, with "." and InstanceSuffix appended when the suffix is not empty.
    std::string BaseOid(int i) const;
    // The same as sub-identifiers; nullptr when it is no OID (the placeholder of an index column). Parsed
    // once and kept while the variable's oid and InstanceSuffix stay as they are.
    const snmpa::Oid* BaseIds(int i) const;

    bool IsImplied(int i) const;
    bool IsReadable(int i) const;
    bool IsWritable(int i) const;
    bool IsVisibleColumn(int i) const;
    int VisibleColumnCount() const;
    bool IsHiddenColumn(int i) const;
    int HiddenColumnCount() const;

    // Appended with a dot to every variable's oid whenever a request forms its base OID.
    std::string InstanceSuffix;
    // The first IndexCount variables are the index columns.
    int32_t IndexCount = 0;
    uint8_t Kind = SVT_SV;
    // Fills "[VARLIST]" in status lines.
    std::string Description;
    // Option lists freed with the list.
    std::vector<std::unique_ptr<VkOptionList>> OwnedOptionLists;

private:
    // A parsed base OID and the texts it was parsed from.
    struct BaseCache {
        std::string Oid;
        std::string Suffix;
        snmpa::Oid Ids;
        bool Valid = false;
        bool Filled = false;
    };

    std::vector<std::unique_ptr<VkSNMPVar>> vars_;
    mutable std::vector<BaseCache> bases_;
};
