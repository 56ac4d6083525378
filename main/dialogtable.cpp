#include "main/dialogtable.h"

void RegisterDialogs(std::span<const DialogRegistration> dialogs) {
    for (const DialogRegistration& dialog : dialogs) {
        RegisterFeatureDialog(dialog.className, dialog.factory);
    }
}
