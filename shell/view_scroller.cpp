// The view scroller over the main window's scroll bars or, with the bars hidden, over the
// viewer state; scrolling moves the pixels already shown and paints only the new strip.
#include "shell/view_scroller.h"

#include <algorithm>

#include "platform/window.h"
#include "shell/shell_state.h"
#include "shell/viewer_state.h"
#include "shell/window_fit.h"

namespace {

HWND Main() { return TheShellState().mainWindow; }

struct Axis {
  int bar;
  int ViewerState::*pos;
  int ViewerState::*max;
  int ViewerState::*page;
};
constexpr Axis kHorizontal{SB_HORZ, &ViewerState::hPos, &ViewerState::hMax, &ViewerState::hPage};
constexpr Axis kVertical{SB_VERT, &ViewerState::vPos, &ViewerState::vMax, &ViewerState::vPage};

bool BarsShown() { return TheViewerState().barsShown != 0; }

int Position(const Axis& a) {
  return BarsShown() ? GetScrollPos(Main(), a.bar) : TheViewerState().*a.pos;
}

int Maximum(const Axis& a) {
  if (!BarsShown()) return TheViewerState().*a.max;
  int low = 0, high = 0;
  GetScrollRange(Main(), a.bar, low, high);
  return high;
}

void StorePosition(const Axis& a, int pos) {
  pos = std::clamp(pos, 0, std::max(0, Maximum(a)));
  TheViewerState().*a.pos = pos;
  if (BarsShown()) SetScrollPos(Main(), a.bar, pos, true);
}

void StoreMaximum(const Axis& a, int max) {
  max = std::max(0, max);
  TheViewerState().*a.max = max;
  if (!BarsShown()) return;
  // A window's bar shows only while it has a range, as the platform's own windows do.
  SetScrollRange(Main(), a.bar, 0, max, true);
  ShowScrollBar(Main(), a.bar, max > 0);
}

// Paints what is still waiting for a repaint, at the position it was invalidated for: the
// scroll below validates everything but the new strip, which would otherwise drop it and move
// stale pixels into view. Must run before the scroll position changes.
void PaintPendingBeforeScroll() { UpdateWindow(Main()); }

// Moves the pixels already shown by (dx, dy) and paints the strip they uncover.
void ScrollClient(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  RECT client;
  GetClientRect(Main(), client);
  RECT rest = ScrolledValidPart(client, dx, dy);
  ValidateRect(Main(), &rest);
  ScrollWindow(Main(), dx, dy);
  UpdateWindow(Main());
}

void HandleScroll(const Axis& a, int code, int thumb) {
  PaintPendingBeforeScroll();
  int old = Position(a);
  StorePosition(a, NextScrollPosition(code, thumb, old, TheViewerState().*a.page, Maximum(a)));
  int d = old - Position(a);
  if (d == 0) return;
  if (a.bar == SB_HORZ) {
    ScrollClient(d, 0);
  } else {
    ScrollClient(0, d);
  }
}

}  // namespace

void GetScrollPosition(int& x, int& y) {
  x = Position(kHorizontal);
  y = Position(kVertical);
}

void SetScrollPosition(int x, int y) {
  StorePosition(kHorizontal, x);
  StorePosition(kVertical, y);
}

void SetScrollMaximum(int x, int y) {
  StoreMaximum(kHorizontal, x);
  StoreMaximum(kVertical, y);
}

void SetPages(int horizontal, int vertical) {
  TheViewerState().hPage = horizontal;
  TheViewerState().vPage = vertical;
}

void ShowBars(bool show) {
  ViewerState& v = TheViewerState();
  int x = 0, y = 0;
  GetScrollPosition(x, y);
  v.hPos = x;
  v.vPos = y;
  v.barsShown = show ? 1 : 0;
  if (show) {
    StoreMaximum(kHorizontal, v.hMax);
    StoreMaximum(kVertical, v.vMax);
    SetScrollPosition(x, y);
  } else {
    ShowScrollBar(Main(), SB_BOTH, false);
  }
}

bool HasHorizontalRange() { return Maximum(kHorizontal) > 0; }
bool HasVerticalRange() { return Maximum(kVertical) > 0; }

void HandleHScroll(int code, int thumb) { HandleScroll(kHorizontal, code, thumb); }
void HandleVScroll(int code, int thumb) { HandleScroll(kVertical, code, thumb); }

void HandleWheel(bool horizontal, int delta) {
  ViewerState& v = TheViewerState();
  int& turned = horizontal ? v.hWheel : v.vWheel;
  turned += delta;
  int notches = turned / WHEEL_DELTA;
  turned -= notches * WHEEL_DELTA;
  if (notches == 0) return;
  int step = notches * kLineStep;
  if (horizontal) {
    ScrollBy(step, 0);
  } else {
    ScrollBy(0, -step);
  }
}

void ScrollBy(int dx, int dy) {
  PaintPendingBeforeScroll();
  int oldX = 0, oldY = 0;
  GetScrollPosition(oldX, oldY);
  SetScrollPosition(oldX + dx, oldY + dy);
  int x = 0, y = 0;
  GetScrollPosition(x, y);
  ScrollClient(oldX - x, oldY - y);
}
