// The arithmetic of fitting the main window to its picture: the client size and the scroll
// maximums for a maximized window, an auto-resized one and one that keeps its size; the
// placement modes; and the scroll steps of the view. Pure functions of their inputs.
#pragma once

#include "platform/types.h"

// The window and screen measures fitting uses, in pixels.
struct FitMetrics {
  int frameX = 4, frameY = 4;  // sizing border (SM_CXFRAME, SM_CYFRAME)
  int caption = 20;            // SM_CYCAPTION
  int menu = 20;               // SM_CYMENU
  int fullWidth = 1024;        // SM_CXFULLSCREEN
  int fullHeight = 748;        // SM_CYFULLSCREEN
  int hBar = 16;               // SM_CYHSCROLL
  int vBar = 16;               // SM_CXVSCROLL
};

struct FitRequest {
  int pictureWidth = 0, pictureHeight = 0;
  bool maximized = false;
  bool autoResize = true;
  bool barsShown = true;
  int windowWidth = 0, windowHeight = 0;  // the window's present outer size
};

struct FitResult {
  int clientWidth = 0, clientHeight = 0;  // client area including any scroll bars
  int maxX = 0, maxY = 0;                 // scroll maximums
  int windowWidth = 0, windowHeight = 0;  // outer size to set
};

// The fit of a picture. A maximized window keeps the available size; "AutoResize" makes the
// window just large enough for the picture, up to the screen; otherwise the window keeps its
// size. Scroll bars take room from the view only when shown and needed.
FitResult ComputeFit(const FitRequest& request, const FitMetrics& metrics);

// The top-left corner "PosMode" gives a window of ww x wh on a screen of sw x sh: where it is
// (`current`), the corners with the sizing border just off the screen, or centred
// (cmd::kPlaceSame to cmd::kPlaceCentred). The window size is clamped to the screen plus both borders for the computation.
POINT PlacementFor(int posMode, POINT current, int ww, int wh, int sw, int sh, int frameX, int frameY);

// The position a scroll code leads to, kept inside 0 .. maximum: line steps of one pixel,
// page steps of `page`, the thumb, the ends; codes above SB_BOTTOM change nothing.
int NextScrollPosition(int code, int thumb, int position, int page, int maximum);

// The part of the client rectangle that keeps valid pixels when the view moves by (dx, dy)
// (old position minus new): the rest is the uncovered strip that must be painted.
RECT ScrolledValidPart(const RECT& client, int dx, int dy);
