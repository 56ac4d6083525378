#pragma once

#include "snmp/netsnmp/snmpvalue.h"

#include <cstdint>

// Whether a reply binding's value type is one that a variable of the syntax can hold: numbers for the
// numeric syntaxes, octet strings for the octet forms, an OID for objectid, an address for the address
// syntaxes. A binding without value (NULL) fits every syntax; exception values are the caller's matter.
// An agent that answers with another type has answered something else than was asked.
bool BindingFitsSyntax(const snmpa::Vb& vb, int32_t syntax);
