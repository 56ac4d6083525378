#pragma once

class VkOptionList;

// The library's vocabulary for variable-list kinds, syntax codes and access flags, as kind-1 option
// lists built at static initialisation.
extern const VkOptionList VarListKindNames;
extern const VkOptionList SyntaxNames;
extern const VkOptionList AccessNames;
