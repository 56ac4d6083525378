#include "forms/acl/acldialogs.h"

void RegisterAclDialogs() {}
