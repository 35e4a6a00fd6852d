// Rectangle and point helpers of the shell. Rectangles here are inclusive of their right and
// bottom edges unless said otherwise.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/window.h"

inline bool PointInRectInclusive(const RECT& r, int x, int y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// Swaps left/right and top/bottom where they are reversed.
inline void NormalizeRect(RECT& r) {
  if (r.left > r.right) std::swap(r.left, r.right);
  if (r.top > r.bottom) std::swap(r.top, r.bottom);
}

inline int RectWidthInclusive(const RECT& r) { return std::abs(r.right - r.left) + 1; }
inline int RectHeightInclusive(const RECT& r) { return std::abs(r.bottom - r.top) + 1; }

// Both corners converted between the window's client coordinates and the screen.
inline void RectClientToScreen(HWND hwnd, RECT& r) {
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(hwnd, a);
  ClientToScreen(hwnd, b);
  r = {a.x, a.y, b.x, b.y};
}

inline void RectScreenToClient(HWND hwnd, RECT& r) {
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ScreenToClient(hwnd, a);
  ScreenToClient(hwnd, b);
  r = {a.x, a.y, b.x, b.y};
}

// The signed low and high 16-bit halves of a 32-bit value (mouse positions in lParam).
inline POINT SplitLong(LPARAM value) { return {GET_X_LPARAM(value), GET_Y_LPARAM(value)}; }
