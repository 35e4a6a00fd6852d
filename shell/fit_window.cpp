// FitWindowToPicture and PlaceWindow over the platform's window calls. The menu bar here never
// wraps onto a second line, so the window needs no narrow-menu measures.
#include "shell/fit_window.h"

#include "image/dib_image.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "shell/main_picture.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

constexpr int kEmptyWidth = 320;
constexpr int kEmptyHeight = 400;

HWND Main() { return TheShellState().mainWindow; }

void MoveToTarget(int ww, int wh) {
  ViewerState& v = TheViewerState();
  SetWindowPos(Main(), nullptr, v.targetX, v.targetY, ww, wh, SWP_NOZORDER);
}

void FitPicture(const DIBImage& picture) {
  RECT outer;
  GetWindowRect(Main(), outer);
  FitRequest q;
  q.pictureWidth = picture.Width();
  q.pictureHeight = picture.Height();
  q.maximized = IsZoomed(Main());
  q.autoResize = TheSettings().autoResize == 1;
  q.barsShown = TheViewerState().barsShown != 0;
  q.windowWidth = outer.right - outer.left;
  q.windowHeight = outer.bottom - outer.top;
  FitResult r = ComputeFit(q, CurrentFitMetrics());
  if (!q.maximized) {
    PlaceWindow(r.windowWidth, r.windowHeight);
    MoveToTarget(r.windowWidth, r.windowHeight);
  }
  SetScrollPosition(0, 0);
  SetScrollMaximum(r.maxX, r.maxY);
  RECT client;
  GetClientRect(Main(), client);
  SetPages(r.maxX > 0 ? client.right / 4 : TheViewerState().hPage,
           r.maxY > 0 ? client.bottom / 4 : TheViewerState().vPage);
}

}  // namespace

FitMetrics CurrentFitMetrics() {
  FitMetrics m;
  RECT outer{0, 0, 0, 0};
  AdjustWindowRect(outer, GetWindowStyle(Main()), false);
  m.frameLeft = -outer.left;
  m.frameTop = -outer.top;
  m.frameRight = outer.right;
  m.frameBottom = outer.bottom;
  m.topBorder = GetSystemMetrics(SM_CYFRAME);
  m.menu = GetSystemMetrics(SM_CYMENU);
  m.screenWidth = GetSystemMetrics(SM_CXSCREEN);
  m.screenHeight = GetSystemMetrics(SM_CYSCREEN);
  m.fullWidth = GetSystemMetrics(SM_CXFULLSCREEN);
  m.fullHeight = GetSystemMetrics(SM_CYFULLSCREEN);
  m.hBar = GetSystemMetrics(SM_CYHSCROLL);
  m.vBar = GetSystemMetrics(SM_CXVSCROLL);
  return m;
}

void FitWindowToPicture() {
  ShellState& s = TheShellState();
  ViewerState& v = TheViewerState();
  if (v.fitGuard) return;
  v.fitGuard = 1;
  RECT outer;
  GetWindowRect(Main(), outer);
  v.targetX = outer.left;
  v.targetY = outer.top;
  s.fitInProgress = 1;
  if (IsIconic(Main())) {
    if (TheSettings().popupIcon == 0) {
      s.fitInProgress = 0;
      v.fitGuard = 0;
      return;
    }
    ShowWindow(Main(), SW_RESTORE);
  }
  SetScrollPosition(0, 0);
  SetScrollMaximum(0, 0);
  const DIBImage& picture = MainPicture();
  if (picture.HasPicture()) {
    FitPicture(picture);
  } else if (!IsZoomed(Main()) && TheSettings().autoResize == 1) {
    PlaceWindow(kEmptyWidth, kEmptyHeight);
    MoveToTarget(kEmptyWidth, kEmptyHeight);
  }
  s.fitInProgress = 0;
  InvalidateRect(Main(), nullptr, true);
  v.fitGuard = 0;
  RunHook(TheShellHooks().showToolbar);
}

void PlaceWindow(int ww, int wh) {
  ViewerState& v = TheViewerState();
  POINT at = PlacementFor(TheSettings().posMode, {v.targetX, v.targetY}, ww, wh, CurrentFitMetrics());
  v.targetX = at.x;
  v.targetY = at.y;
}
