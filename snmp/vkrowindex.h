#pragma once

#include <string>
#include <string_view>

class VkSNMPVarList;

// Row-index texts: the OID sub-identifiers that follow a column OID in a walked table, split into the
// values of the list's index variables (its first IndexCount variables) and built back from them.

// Sets the value of index variable i from the front of a dotted index text and returns the dotted text
// of the sub-identifiers after its part (empty when it took them all). Raises -514 when the text is
// not a dotted list of sub-identifiers or holds fewer than the part needs, -511 for a syntax without a
// rule.
std::string ParseIndexPart(VkSNMPVarList& list, int i, std::string_view text);

// The dotted sub-identifiers of index variable i's value. Raises -518 for a value that its syntax
// cannot write as an index (so that no SET goes to another row than the one meant), -511 for a syntax
// without a rule.
std::string IndexPartToOid(const VkSNMPVarList& list, int i);
