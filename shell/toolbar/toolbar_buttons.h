// The toolbar's buttons as data: the command each posts and the legend naming it.
#pragma once

#include "platform/types.h"

struct ToolbarButton {
  int command;
  const char* legend;
};

// Buttons 0 to 31, then the caption button (32, no command).
const ToolbarButton& ToolbarButtonAt(int index);
// Top-left corner of a button in the full toolbar's client area.
POINT FullToolbarPosition(int index);
// The right button's command for button `index`; 0 for none (the JPEG button toggles instead).
int RightButtonCommand(int index);
bool TakesRightButton(int index);
