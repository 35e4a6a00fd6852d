// The arithmetic of fitting the main window to its picture: the client size and the scroll
// maximums for a maximized window, an auto-resized one and one that keeps its size; the
// placement modes; and the scroll steps of the view. Pure functions of their inputs.
#pragma once

#include "platform/types.h"

// The window and screen measures fitting uses, in pixels.
struct FitMetrics {
  // The frame around the client area and menu bar, side by side as the window manager draws
  // it; the top includes the caption.
  int frameLeft = 4, frameTop = 24, frameRight = 4, frameBottom = 4;
  int topBorder = 4;    // the sizing border above the caption (SM_CYFRAME)
  int menu = 20;        // SM_CYMENU
  int screenWidth = 1024, screenHeight = 768;  // SM_CXSCREEN, SM_CYSCREEN
  int fullWidth = 1024;   // SM_CXFULLSCREEN
  int fullHeight = 748;   // SM_CYFULLSCREEN: the screen less the caption
  int hBar = 16;          // SM_CYHSCROLL
  int vBar = 16;          // SM_CXVSCROLL
  // The smallest client area of a window that is not maximized: wide enough for the menu's
  // one-letter titles, which this menu bar never wraps onto a second line.
  int minClientWidth = 0, minClientHeight = 0;
};

struct FitRequest {
  int pictureWidth = 0, pictureHeight = 0;
  bool maximized = false;
  bool autoResize = true;
  bool barsShown = true;
  int windowWidth = 0, windowHeight = 0;  // the window's present outer size (maximized: the
                                          // size the window manager gave it)
};

struct FitResult {
  int clientWidth = 0, clientHeight = 0;  // client area including any scroll bars
  int maxX = 0, maxY = 0;                 // scroll maximums
  int windowWidth = 0, windowHeight = 0;  // outer size to set
};

// The fit of a picture. A maximized window and one without "AutoResize" keep their size;
// "AutoResize" makes the window just large enough for the picture, up to the screen less the
// caption, frame and menu. Scroll bars take room from the view only when shown and needed.
// Unless maximized, the client area is at least the minimum size; the picture then sits at
// its top left.
FitResult ComputeFit(const FitRequest& request, const FitMetrics& metrics);

// The top-left corner "PosMode" gives a window of ww x wh: where it is (`current`,
// cmd::kPlaceSame), moved only as far as it takes to bring the window onto the screen; the
// corners with the sizing border just off the screen; or centred (cmd::kPlaceCentred). Only the
// sizing border ever leaves the screen, never the caption. The window size is clamped to the
// screen plus the borders for the computation.
POINT PlacementFor(int posMode, POINT current, int ww, int wh, const FitMetrics& metrics);

// The step of the line codes, the arrow keys' scrolling, in pixels.
constexpr int kLineStep = 1;

// The position a scroll code leads to, kept inside 0 .. maximum: line steps of kLineStep,
// page steps of `page`, the thumb, the ends; codes above SB_BOTTOM change nothing.
int NextScrollPosition(int code, int thumb, int position, int page, int maximum);

// The part of the client rectangle that keeps valid pixels when the view moves by (dx, dy)
// (old position minus new): the rest is the uncovered strip that must be painted.
RECT ScrolledValidPart(const RECT& client, int dx, int dy);
