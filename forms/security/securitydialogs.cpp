#include "forms/security/securitydialogs.h"

void RegisterSecurityDialogs() {}
