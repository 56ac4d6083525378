#include "forms/aclegress/aclegressdialogs.h"

void RegisterAclEgressDialogs() {}
