#pragma once

// The skip-flag guard lives in the SNMP library, which the request front door shares with the kit.
#include "snmp/skipflagsguard.h"
