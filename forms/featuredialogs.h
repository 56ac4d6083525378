#pragma once

// Registers the purpose-built dialogs of every forms library with the main window's dialog registry, so
// that their menu commands are wired. The program's entry point calls it once before the main window is
// created (which also keeps the libraries' dialogs in the program); tools and tests that need the whole
// set call it too.
void RegisterFeatureDialogs();
