// The Edit menu's Capture popup: a window, a window's client area, a dragged rectangle of the
// desktop or the whole desktop becomes a picture.
#pragma once

#include "image/block.h"
#include "platform/types.h"

// cmd::kCaptureWindow .. cmd::kCaptureDesktop. The program's windows leave the screen, the
// screen is grabbed once, the user picks a window (145, 146) or drags a rectangle (147) over
// the frozen screen, Esc cancelling; the rectangle's pixels are placed as PlaceCapturedPicture
// says, and the windows come back in every case. "Screen capture is not available on this
// display." where the screen cannot be grabbed.
void CaptureCommand(int id);

// The frozen screen's pixels inside `rect` (screen pixels, right and bottom exclusive, cut at
// the screen's edges) as a picture block: 24 bits on direct-colour screens, 8 bits (indexed
// colours widened) on the others. Empty when nothing is left or memory is short.
Block CaptureScreenRect(const RECT& rect);

// Puts a captured picture where it belongs: into a selection area, resized to the area's size;
// over a picture, as a pasted (detached) area; without a picture, as the new picture. The
// colours are fitted to the main picture's kind. False when memory was short (nothing kept).
bool PlaceCapturedPicture(Block block);
