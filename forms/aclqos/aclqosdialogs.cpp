#include "forms/aclqos/aclqosdialogs.h"

void RegisterAclQosDialogs() {}
