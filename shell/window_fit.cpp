// Fitting arithmetic: client size and scroll maximums, placement, scroll steps.
#include "shell/window_fit.h"

#include <algorithm>

#include "platform/messages.h"
#include "resources/commands.h"

namespace {

struct Bars {
  bool horizontal = false;
  bool vertical = false;
};

// Both bars are looked at twice: a horizontal bar can make the vertical one needed and back.
// The available size (aw, ah) shrinks by each bar that appears.
void ReduceForBars(int w, int h, int& aw, int& ah, const FitMetrics& m) {
  Bars bars;
  // A 100 x 100 picture in 110 x 90 with 16-pixel bars: the first pass finds only the height short
  // and cuts aw to 94; the second finds 100 > 94 and cuts ah to 74. The flags keep a bar from
  // being subtracted twice.
  for (int pass = 0; pass < 2; ++pass) {
    if (w > aw && !bars.horizontal) {
      ah -= m.hBar;
      bars.horizontal = true;
    }
    if (h > ah && !bars.vertical) {
      aw -= m.vBar;
      bars.vertical = true;
    }
  }
}

// The client size stays as given, bars included; only the scroll maximums follow from what the
// bars leave. The 100 x 100 picture above gets 100 - 94 = 6 and 100 - 74 = 26.
FitResult FitKeepingClient(int w, int h, int cw, int ch, bool barsShown, const FitMetrics& m) {
  FitResult r;
  r.clientWidth = cw;
  r.clientHeight = ch;
  int aw = cw, ah = ch;
  if (barsShown) ReduceForBars(w, h, aw, ah, m);
  r.maxX = std::max(0, w - aw);
  r.maxY = std::max(0, h - ah);
  return r;
}

// Adds the bars to the picture instead of taking them from the room. With 1024 x 728 available, a
// 1020 x 800 picture needs the vertical bar, its 1036 then needs the horizontal one, and the
// maximums are 12 and 88.
FitResult FitToPicture(int w, int h, int aw, int ah, bool barsShown, const FitMetrics& m) {
  int ew = 0, eh = 0;  // room the bars add to the picture
  if (barsShown) {
    Bars bars;
    for (int pass = 0; pass < 2; ++pass) {
      if (w + ew > aw && !bars.horizontal) {
        eh = m.hBar;
        bars.horizontal = true;
      }
      if (h + eh > ah && !bars.vertical) {
        ew = m.vBar;
        bars.vertical = true;
      }
    }
  }
  FitResult r;
  // An exact fit lands here too, with a maximum of 0.
  if (w + ew >= aw) {
    r.maxX = w + ew - aw;
    r.clientWidth = aw;
  } else {
    r.clientWidth = w + ew;
  }
  if (h + eh >= ah) {
    r.maxY = h + eh - ah;
    r.clientHeight = ah;
  } else {
    r.clientHeight = h + eh;
  }
  return r;
}

}  // namespace

FitResult ComputeFit(const FitRequest& q, const FitMetrics& m) {
  int fw = m.frameLeft + m.frameRight;
  int fh = m.frameTop + m.frameBottom + m.menu;
  int aw = m.fullWidth;
  // The frame is not taken off: with the default measures the client may be 1024 x 728 and the
  // window 1032 x 776, whose borders PlacementFor lets hang off the screen.
  int ah = m.fullHeight - m.menu;
  FitResult r;
  if (q.autoResize && !q.maximized) {
    r = FitToPicture(q.pictureWidth, q.pictureHeight, aw, ah, q.barsShown, m);
  } else {
    r = FitKeepingClient(q.pictureWidth, q.pictureHeight, q.windowWidth - fw, q.windowHeight - fh,
                         q.barsShown, m);
  }
  // A maximized window keeps the size the window manager gave it, so the minimum does not apply.
  if (!q.maximized) {
    r.clientWidth = std::max(r.clientWidth, m.minClientWidth);
    r.clientHeight = std::max(r.clientHeight, m.minClientHeight);
  }
  r.windowWidth = r.clientWidth + fw;
  r.windowHeight = r.clientHeight + fh;
  return r;
}

POINT PlacementFor(int posMode, POINT current, int ww, int wh, const FitMetrics& m) {
  int sw = m.screenWidth, sh = m.screenHeight;
  // After this clamp `right` cannot fall below `left`, nor `bottom` below `top`. A 1032 x 776
  // window on a 1024 x 768 screen gets -4 for all four.
  ww = std::min(ww, sw + m.frameLeft + m.frameRight);
  wh = std::min(wh, sh + m.topBorder + m.frameBottom);
  int left = -m.frameLeft, top = -m.topBorder;
  int right = sw + m.frameRight - ww, bottom = sh + m.frameBottom - wh;
  switch (posMode) {
    case cmd::kPlaceTopLeft: return {left, top};
    case cmd::kPlaceBottomLeft: return {left, bottom};
    case cmd::kPlaceTopRight: return {right, top};
    case cmd::kPlaceBottomRight: return {right, bottom};
    case cmd::kPlaceCentred: return {(sw - ww) / 2, (sh - wh) / 2};
    default:  // cmd::kPlaceSame: stays where it is, as far as the screen allows
      // std::clamp requires a low bound no greater than the high one, which std::max assures here.
      return {std::clamp(current.x, left, std::max(left, right)),
              std::clamp(current.y, top, std::max(top, bottom))};
  }
}

int NextScrollPosition(int code, int thumb, int position, int page, int maximum) {
  int next = position;
  switch (code) {
    case SB_LINEUP: next = position - kLineStep; break;
    case SB_LINEDOWN: next = position + kLineStep; break;
    case SB_PAGEUP: next = position - page; break;
    case SB_PAGEDOWN: next = position + page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = thumb; break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = maximum; break;
    // An unknown code answers the position as it came, without the clamp below.
    default: return position;
  }
  // At position 5 a page up of 100 gives -95 and ends at 0. The inner max keeps the range valid
  // for a negative maximum.
  return std::clamp(next, 0, std::max(0, maximum));
}

// Going from position 10 to 30 gives dx = -20: the pixels move left, so the last 20 columns drop
// out of the valid part. Both axes may shrink at once.
RECT ScrolledValidPart(const RECT& client, int dx, int dy) {
  RECT rest = client;
  if (dx < 0) rest.right += dx;
  if (dx > 0) rest.left += dx;
  if (dy < 0) rest.bottom += dy;
  if (dy > 0) rest.top += dy;
  return rest;
}
