#include "forms/routing/routingdialogs.h"

void RegisterRoutingDialogs() {}
