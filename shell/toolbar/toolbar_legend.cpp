// The legend: after the mouse has rested on an enabled button for five ticks of the toolbar's
// timer, a yellow window beside the button names it, and follows the mouse from button to
// button. The timer also ends clicks whose capture the toolbar lost.
#include <algorithm>

#include "platform/graphics.h"
#include "settings/settings.h"
#include "shell/toolbar/toolbar.h"
#include "shell/toolbar/toolbar_buttons.h"
#include "shell/toolbar/toolbar_state.h"

namespace {

constexpr int kLegendTicks = 5;

int HoveredButton(POINT client) {
  const ToolbarState& t = TheToolbarState();
  if (t.locked) return kNoButton;
  RECT r;
  GetClientRect(t.toolbar, r);
  bool inWindow = client.x >= 0 && client.y >= 0 && client.x < r.right && client.y < r.bottom;
  if (t.collapsed) return inWindow ? kCaptionButton : kNoButton;
  for (int i = 0; i < kBarButtons; ++i) {
    POINT b = t.positions[size_t(i)];
    if (client.x >= b.x && client.x < b.x + kButtonWidth && client.y >= b.y && client.y < b.y + kButtonHeight) {
      return t.disabled[size_t(i)] ? kNoButton : i;
    }
  }
  return kNoButton;
}

POINT CursorInToolbar() {
  POINT p;
  GetCursorPos(p);
  ScreenToClient(TheToolbarState().toolbar, p);
  return p;
}

// Drops a click the toolbar no longer captures (another window took the mouse).
void AbandonLostClicks(ToolbarState& t) {
  if (GetCapture() == t.toolbar) return;
  if (t.captionButtonDown) {
    t.captionButtonDown = 0;
    PlaceToolbar();
  }
  if (t.pressInProgress) {
    t.pressInProgress = 0;
    t.pressed[size_t(t.pressedIndex)] = 0;
    RedrawToolbarButton(t.pressedIndex, false);
  }
}

bool LegendWanted(const ToolbarState& t) {
  return t.ready && !t.locked && IsWindowVisible(t.toolbar) && TheSettings().showToolBarLegend == 1;
}

void FollowWithLegend(ToolbarState& t) {
  POINT screen;
  GetCursorPos(screen);
  HWND under = WindowFromPoint(screen);
  if (under != t.toolbar) {
    HideLegend();
    t.hoverCount = 0;
    return;
  }
  int i = HoveredButton(CursorInToolbar());
  if (i == kNoButton || i == t.legendIndex) return;
  HideLegend();
  ShowLegendFor(i);
}

void CountRest(ToolbarState& t) {
  int i = HoveredButton(CursorInToolbar());
  if (i != t.hoveredIndex) {
    t.hoveredIndex = i;
    t.hoverCount = 0;
  } else if (i == kNoButton) {
    t.hoverCount = 0;
  } else if (++t.hoverCount == kLegendTicks) {
    ShowLegendFor(i);
  }
}

// The legend's origin for a w x h legend beside button i, in the legend's parent's coordinates.
POINT LegendOrigin(const ToolbarState& t, int i, int w, int h) {
  POINT b = t.positions[size_t(i)];
  ClientToScreen(t.toolbar, b);
  int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  POINT at{0, b.y + (kButtonHeight - h) / 2};
  bool rightColumn = i < kBarButtons && i % 2 == 1;
  if (rightColumn) {
    at.x = b.x + kButtonWidth;
    if (at.x + w >= screenWidth) at.x = b.x - w;
  } else {
    at.x = b.x - w;
    if (at.x < 0) at.x = b.x + kButtonWidth;
  }
  if (!CanPlaceWindows()) ScreenToClient(GetParent(t.legend), at);
  return at;
}

}  // namespace

void ShowLegendFor(int i) {
  ToolbarState& t = TheToolbarState();
  if (!IsWindow(t.legend)) return;
  t.legendText = ToolbarButtonAt(i).legend;
  HDC dc = GetDC(t.legend);
  SIZE text = dc->GetTextExtent(t.legendText);
  ReleaseDC(t.legend, dc);
  int w = text.cx + 8, h = text.cy + 4;
  POINT at = LegendOrigin(t, i, w, h);
  SetWindowPos(t.legend, nullptr, at.x, at.y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(t.legend, SW_SHOWNOACTIVATE);
  InvalidateRect(t.legend, nullptr, true);
  t.legendShown = 1;
  t.legendIndex = i;
}

void HideLegend() {
  ToolbarState& t = TheToolbarState();
  if (IsWindow(t.legend)) ShowWindow(t.legend, SW_HIDE);
  t.legendShown = 0;
  t.legendIndex = kNoButton;
}

void ToolbarTimerTick() {
  ToolbarState& t = TheToolbarState();
  AbandonLostClicks(t);
  if (!LegendWanted(t)) {
    // The legend goes as soon as the lock or the setting says so.
    if (t.legendShown) HideLegend();
    return;
  }
  if (t.legendShown) {
    FollowWithLegend(t);
  } else {
    CountRest(t);
  }
}
