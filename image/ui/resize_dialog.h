// RESIZEDLGPROC: dialog 33, the new size of a picture by numbers, by a ratio per axis, by
// presets or by fitting to the screen, with or without keeping the aspect.
#pragma once

#include <cstdint>

#include "image/size_presets.h"
#include "platform/window.h"
#include "resources/dialog_ids.h"
#include "shell/app.h"

struct ResizeDialogState {
  PictureSize current;  // the picture's size
  PictureSize size;     // the new size as the dialog shows it
  PictureSize chosen;   // the size OK accepted
  bool area = false;    // a selection area is resized, not the picture
  ScreenMetrics screen;  // for the two screen-sized presets
  ScrollControl cols, rows;
  // Re-entrancy guards: the ratio displays, setting a target size, each size field.
  bool updatingRatios = false;
  bool settingTarget = false;
  bool editingSide[2] = {};
};
ResizeDialogState& TheResizeDialogState();

// Closes with 1 (OK, both sides 1..32767; `chosen` holds them) or 2 (Cancel, closed).
intptr_t RESIZEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
