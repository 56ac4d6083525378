#include "forms/switching/switchingdialogs.h"

void RegisterSwitchingDialogs() {}
