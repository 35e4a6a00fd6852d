// Dialog 38, "Color Depth": the kind of picture (true colour or palette), how a palette is made
// and whether pixels are dithered. Shared by the Color Depth and Quantizing options commands.
#pragma once

#include "platform/window.h"
#include "resources/dialog_ids.h"

constexpr int kColourDepthDialog = dlg::kColourDepth;

// The dialog's program-wide state: filled by a command before the dialog opens, set by OK.
struct ColourDepthDialogState {
  int colorCount = 256;  // 0 for true colour
  bool customCount = false;
  bool colors256 = false;
  bool windows16 = false;
  bool blackAndWhite = false;
  bool dithering = false;
  bool paletteImage = false;
  bool quantizingOptionsMode = false;  // false: the Color Depth command
};
ColourDepthDialogState& TheColourDepthDialogState();

// Presets the palette choice for a count of palette colours: 256 and 2 have their own buttons,
// 16 with `windows16` is the Windows palette, anything else is a custom count.
void PresetPaletteChoice(ColourDepthDialogState& state, int colorCount, bool windows16);

// The dialog procedure. OK closes with 1 after storing the choice in the state; a custom count
// outside 16..256 or not a number keeps the dialog open with a warning. Cancel closes with 2.
intptr_t CDEPTHDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
