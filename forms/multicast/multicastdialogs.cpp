#include "forms/multicast/multicastdialogs.h"

void RegisterMulticastDialogs() {}
