#pragma once

// Registers the layer-2 feature dialogs with the main window's dialog registry, by the class names the
// command catalogue gives them, so that their menu commands are wired. The program's entry point calls it
// once before the main window is created (which also keeps this library's dialogs in the program).
void RegisterLayer2Dialogs();
