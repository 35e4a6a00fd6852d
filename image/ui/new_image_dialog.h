// NEWDLGPROC: dialog 36, the size of a new picture (New) or of a new canvas (Redimension).
#pragma once

#include <cstdint>

#include "image/size_presets.h"
#include "platform/window.h"
#include "resources/dialog_ids.h"

struct NewImageDialogState {
  PictureSize size;    // shown when the dialog opens; the chosen size after OK
  PictureSize opened;  // a refused field goes back to its side of this
  bool redimension = false;
  bool area = false;           // the selection area is redimensioned, not the picture
  ScreenMetrics screen;        // for the two screen-sized presets
};
NewImageDialogState& TheNewImageDialogState();

// Closes with 1 (OK, both sides 1..32767) or 2 (Cancel, closed).
intptr_t NEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
