#include "snmp/vksnmpvarlist.h"

#include "snmp/vkoptionlist.h"

#include <stdexcept>

int CountMibVarDefs(const MibVarDef* defs) {
    int n = 0;
    if (defs != nullptr) {
        while (defs[n].oid != nullptr) {
            ++n;
        }
    }
    return n;
}

namespace {

std::optional<std::string> CopyText(const char* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string(text);
}

std::unique_ptr<VkSNMPVar> CopyDescriptor(const MibVarDef& def) {
    auto var = std::make_unique<VkSNMPVar>();
    var->oid = def.oid;
    var->label = def.label != nullptr ? def.label : "";
    var->syntax = def.syntax;
    var->access = def.access;
    var->options = def.options;
    var->text1 = CopyText(def.text1);
    var->text2 = CopyText(def.text2);
    var->text3 = CopyText(def.text3);
    if (def.value != nullptr) {
        var->value = *def.value;
    }
    if (def.lastOid != nullptr) {
        var->lastOid = *def.lastOid;
    }
    return var;
}

} // namespace

VkSNMPVarList::VkSNMPVarList(const MibVarDef* defs, uint8_t kind, int32_t indexCount)
    : IndexCount(indexCount), Kind(kind) {
    Append(defs);
}

VkSNMPVarList::VkSNMPVarList(const VkSNMPVarList& other) {
    *this = other;
}

VkSNMPVarList::~VkSNMPVarList() = default;

VkSNMPVarList& VkSNMPVarList::operator=(const VkSNMPVarList& other) {
    if (this == &other) {
        return *this;
    }
    std::vector<std::unique_ptr<VkSNMPVar>> copies;
    copies.reserve(other.vars_.size());
    for (const auto& var : other.vars_) {
        copies.push_back(std::make_unique<VkSNMPVar>(*var));
    }
    vars_ = std::move(copies);
    bases_.clear();
    Kind = other.Kind;
    IndexCount = other.IndexCount;
    Description = other.Description;
    return *this;
}

void VkSNMPVarList::Append(const MibVarDef* defs) {
    const int n = CountMibVarDefs(defs);
    vars_.reserve(vars_.size() + static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        vars_.push_back(CopyDescriptor(defs[i]));
    }
}

void VkSNMPVarList::AppendInstance(std::string_view text) {
    for (auto& var : vars_) {
        var->oid += '.';
        var->oid += text;
    }
}

VkSNMPVar& VkSNMPVarList::Item(int i) {
    if (i < 0 || i >= Count()) {
        throw std::out_of_range("variable position outside the list");
    }
    return *vars_[static_cast<std::size_t>(i)];
}

const VkSNMPVar& VkSNMPVarList::Item(int i) const {
    return const_cast<VkSNMPVarList*>(this)->Item(i);
}

std::string VkSNMPVarList::BaseOid(int i) const {
    const VkSNMPVar& var = Item(i);
    if (InstanceSuffix.empty()) {
        return var.oid;
    }
    return var.oid + "." + InstanceSuffix;
}

const snmpa::Oid* VkSNMPVarList::BaseIds(int i) const {
    const VkSNMPVar& var = Item(i);
    if (bases_.size() < vars_.size()) {
        bases_.resize(vars_.size());
    }
    BaseCache& cache = bases_[static_cast<std::size_t>(i)];
    if (!cache.Filled || cache.Oid != var.oid || cache.Suffix != InstanceSuffix) {
        const std::optional<snmpa::Oid> parsed = snmpa::Oid::Parse(BaseOid(i));
        cache.Valid = parsed.has_value();
        cache.Ids = parsed.value_or(snmpa::Oid());
        cache.Oid = var.oid;
        cache.Suffix = InstanceSuffix;
        cache.Filled = true;
    }
    return cache.Valid ? &cache.Ids : nullptr;
}

bool VkSNMPVarList::IsImplied(int i) const {
    return (Item(i).access & VkAccess::implied) != 0;
}

bool VkSNMPVarList::IsReadable(int i) const {
    const int32_t access = Item(i).access;
    return (access & VkAccess::invalid) == 0 && (access & VkAccess::readonly) != 0;
}

bool VkSNMPVarList::IsWritable(int i) const {
    const int32_t access = Item(i).access;
    if ((access & VkAccess::invalid) != 0) {
        return false;
    }
    return (access & VkAccess::writeonly) != 0 || (IsWalkKind(Kind) && i < IndexCount);
}

bool VkSNMPVarList::IsVisibleColumn(int i) const {
    const int32_t access = Item(i).access;
    return (access & (VkAccess::invalid | VkAccess::hidden)) == 0 &&
           (access & (VkAccess::notaccess | VkAccess::derived | VkAccess::readonly)) != 0;
}

int VkSNMPVarList::VisibleColumnCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        n += IsVisibleColumn(i) ? 1 : 0;
    }
    return n;
}

bool VkSNMPVarList::IsHiddenColumn(int i) const {
    const int32_t access = Item(i).access;
    return access == VkAccess::writeonly || (access & (VkAccess::invalid | VkAccess::hidden)) != 0;
}

int VkSNMPVarList::HiddenColumnCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        n += IsHiddenColumn(i) ? 1 : 0;
    }
    return n;
}
