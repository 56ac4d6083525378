#pragma once

#include "snmp/netsnmp/snmpvalue.h"

#include <cstdint>
#include <string>
#include <string_view>

class VkSNMPVarList;

// Value texts by syntax: every value of a variable list travels as text, one form per syntax.
// "(NULL)" stands for no value; written, it sends a NULL binding.

// The texts of a reply binding that says the switch has no such object or no such instance of it,
// and of a variable an SNMPv1 agent's read answered noSuchName for: shown for what they are, never
// written back.
inline constexpr const char* kNoSuchObjectText = "(noSuchObject)";
inline constexpr const char* kNoSuchInstanceText = "(noSuchInstance)";
inline constexpr const char* kNoSuchNameText = "(noSuchName)";
bool IsMissingObjectText(std::string_view text);

// The value text of a reply binding for a variable of the syntax (option-list captions aside). A
// binding without value or with endOfMibView reads as "(NULL)", as the empty text for displaystr and
// the hex forms; noSuchObject and noSuchInstance read as their texts above. Raises -511 for a syntax
// without a text form.
std::string BindingToValueText(const snmpa::Vb& vb, int32_t syntax);

// Sets the binding's value from a value text of the syntax. A text that cannot be converted, and the
// placeholders "(NOTDONE)", "(noSuchObject)", "(noSuchInstance)" and "(noSuchName)", raise -518 and
// leave the binding as it was, so that a typing error or a value the switch never gave is never sent
// as some other value.
// Raises -511 for a syntax without a text form.
void ValueTextToBinding(std::string_view text, int32_t syntax, snmpa::Vb& vb);

// Stores a reply binding as the value text of variable i, as its caption when it has an option list.
void StoreVbValue(VkSNMPVarList& list, int i, const snmpa::Vb& vb);

// Puts the value of variable i (a caption turned back into its value) into a binding for a SET.
void LoadVbValue(const VkSNMPVarList& list, int i, snmpa::Vb& vb);

// Applies the variable's formula: its read formula in mode 1 (after a read), its write formula in mode
// 0 (before a SET). Without a formula nothing happens. Raises -513 for a syntax that a formula cannot
// produce and -518 for a result that the syntax cannot hold.
void NormalizeValue(VkSNMPVarList& list, int i, uint8_t mode);
