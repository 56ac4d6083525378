#include "forms/ports/portsdialogs.h"

void RegisterPortDialogs() {}
