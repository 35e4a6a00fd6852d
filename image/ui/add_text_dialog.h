// TADDTEXTDLGPROC: dialog 54, the text block of Add Text. Every change is rendered at once into
// the area copy, which the main window shows as a detached area at the block's rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "base/rgb_quad.h"
#include "platform/window.h"
#include "resources/dialog_ids.h"
#include "shell/app.h"

struct AddTextDialogState {
  RECT rect;                     // the block in picture pixels, right and bottom inclusive
  int pictureWidth = 0;
  int pictureHeight = 0;
  std::vector<RgbQuad> palette;  // the picture's colour table; empty for a true-colour picture
  ScrollControl left, top, width, height;
};
AddTextDialogState& TheAddTextDialogState();

// Ends with 1 (OK: every control read into the "Normal" style) or 2 (Cancel or closed: only
// the text read). The area copy keeps the last rendering either way.
intptr_t TADDTEXTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Reads the controls into the "Normal" style and renders its text into the area copy over the
// picture's pixels of the block; nothing happens while the text is empty. `invalidate`
// repaints the area.
void RenderTextPreview(HWND dialog, bool invalidate);
