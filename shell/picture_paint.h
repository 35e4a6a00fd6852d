// Painting the main picture into the scrolled client area: only the band of rows that meets
// the paint rectangle, the detached area copy over it, light grey everywhere else; and the
// palette realisation the window's palette messages ask for.
#pragma once

#include <vector>

#include "platform/types.h"

// One band of picture rows to hand to the drawing context.
struct BandPlan {
  RECT dest;           // client pixels, right and bottom exclusive
  int rows = 0;        // rows in the band
  int firstStored = 0; // stored (bottom-up) index of the band's lowest row
  int sourceX = 0;     // first picture column
};

// The band of a w x h picture scrolled to (sx, sy) that falls inside `paint` (exclusive
// edges); false when none does. `originX`, `originY` is where the picture's top-left would
// stand in the client area (the picture: -sx, -sy; an area copy: its place less the scroll).
bool PlanBand(const RECT& paint, int w, int h, int originX, int originY, BandPlan& band);
// The parts of `r` outside `hole` (at most four rectangles; `r` itself when they do not meet).
std::vector<RECT> RectMinus(const RECT& r, const RECT& hole);
// Whether palette pictures are painted through the identity index table: only on a palette
// screen (display class 1).
bool UsesIndexHeader(int displayClass, bool trueColorPicture);

// Paints the main window's client area inside `paint` (client pixels, exclusive edges).
void PaintPicture(HDC dc, const RECT& paint);
// Realises the picture's palette for `window` (null: the main window). False, doing nothing,
// unless the screen is a palette screen; true when realising changed no palette entry.
bool RealizePicturePalette(HWND window);
