// Running a macro retouch: its eight steps in order over the whole picture, each step reading
// what the one before it left, with the tone and colour operations and the image filters the
// dialogs and ombrix-cli apply. The picture as it was becomes one undo snapshot for the run.
#pragma once

#include "settings/settings.h"

class DIBImage;

enum class MacroRunResult {
  Changed,    // at least one step ran; the old picture is the undo snapshot (undo allowing)
  Unchanged,  // every step was "No operation" or a filter on a palette picture
  NoPicture,
  NoMemory,   // the picture could not be locked or copied; it is unchanged
};

// Runs `macro` on `picture` with the filters of `filters`. Codes 1 to 8 run their operation
// with the gamma values acting separately; code 9 makes its parameter the current filter
// index and filters a true-colour picture (a palette picture is left alone). A parameter
// outside its operation's range runs as 0, the value the setup dialog stores for it.
MacroRunResult RunMacroRetouch(DIBImage& picture, const MacroRetouch& macro,
                               const FilterTable& filters);
