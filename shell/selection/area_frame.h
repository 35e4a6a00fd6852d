// The selection frame on the main window: four bars and, for an attached area, four corner
// handles, filled with the marching pattern brushes (white on red attached, white on blue
// detached) and taken away again by repainting the picture under them.
#pragma once

#include <functional>

#include "image/area_geometry.h"

// Makes the eight brushes from bitmaps 760 to 767 (at start-up); when one cannot be made none
// is kept and the frame is drawn with the stock white (attached) or black (detached) brush.
void LoadFrameBrushes();
void FreeFrameBrushes();

// The frame's pieces where they stand now, in client pixels.
FramePieces CurrentFramePieces();
// "ThickAreaFrame" changed: the frame is redrawn 4 pixels or 1 pixel thick.
void SetFrameThickness(bool thick);
// Scrolls the view with `scroll`; a defined area's frame is taken away first and drawn at its
// new place afterwards, so no stripes move with the scrolled pixels.
void ScrollUnderFrame(const std::function<void()>& scroll);
