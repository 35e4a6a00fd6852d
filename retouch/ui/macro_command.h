// Macro retouch in the window: "Macro Retouch Setup" (dialog 66, command 200) and running
// the current macro (command 201, Ctrl+K), on the macro table of the settings.
#pragma once

#include "platform/window.h"

// What the setup dialog ended with: OK (also Exec and a double-click, which ask for a run),
// and the macro on view when it closed.
struct MacroSetupOutcome {
  bool ok = false;
  bool run = false;
  int shown = 0;
};

// Dialog 66. The rows of the macro on view are stored on every switch, rename, Defaults, Exec
// and OK; Cancel drops only the rows not yet stored.
MacroSetupOutcome RunMacroSetupDialog(HWND owner);

// Command 200: the dialog; after OK the macro last on view becomes the current one, and runs
// when the dialog asked for it.
void MacroRetouchCommand();
// Command 201: applies the current macro to the picture, under the user-interface lock.
void RunMacroCommand();
