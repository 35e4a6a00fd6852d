// The view's scroller: which part of a picture larger than the window is shown, kept in the
// window's scroll bars while they are shown ("ShowSBars") and in the viewer state otherwise.
#pragma once

void GetScrollPosition(int& x, int& y);
// Positions are kept inside 0 .. maximum.
void SetScrollPosition(int x, int y);
// Maximums of 0 mean no scrolling on that axis; a shown bar appears only with a range.
void SetScrollMaximum(int x, int y);
void SetPages(int horizontal, int vertical);
// Shows or hides both of the window's bars; the positions move between bars and state.
void ShowBars(bool show);
bool HasHorizontalRange();
bool HasVerticalRange();
// WM_HSCROLL and WM_VSCROLL: moves the view and repaints only the uncovered strip.
void HandleHScroll(int code, int thumb);
void HandleVScroll(int code, int thumb);
// Moves the view by (dx, dy) on both axes at once (the selection's auto-scroll).
void ScrollBy(int dx, int dy);
// A wheel turned by `delta` (WHEEL_DELTA a notch; positive up, or right when `horizontal`):
// the view moves by the arrow keys' step once per notch, what is left of a notch is kept for
// the next turn.
void HandleWheel(bool horizontal, int delta);
