// FitWindowToPicture and PlaceWindow over the platform's window calls. The menu bar here never
// wraps onto a second line (it would hide titles instead), so a narrow window switches to the
// one-letter titles and never gets narrower than they need.
#include "shell/fit_window.h"

#include <algorithm>

#include "image/dib_image.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "resources/commands.h"
#include "settings/settings.h"
#include "shell/main_picture.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

// Sizes and places the main window for its picture, or for no picture, and picks full or
// one-letter menu titles by the resulting width. FitWindowToPicture drives it: it takes the
// current position as the target, resets scrolling, and hands over to FitPicture or FitEmpty.
// PlaceWindow only changes the target in the viewer state; MoveToTarget then applies it.
// MeasureMenuWidths must run first, since the title choice and the minimum width depend on its
// results.
constexpr int kEmptyWidth = 320;
constexpr int kEmptyHeight = 400;
constexpr const char* kLongTitles[] = {"&File", "&Edit", "&Retouch", "&Options", "&Help"};
constexpr const char* kShortTitles[] = {"&F", "&E", "&R", "&O", "&H"};

HWND Main() { return TheShellState().mainWindow; }

void MoveToTarget(int ww, int wh) {
  ViewerState& v = TheViewerState();
  SetWindowPos(Main(), nullptr, v.targetX, v.targetY, ww, wh, SWP_NOZORDER);
}

// The window width whose client area is `clientWidth` wide.
int WindowWidthFor(int clientWidth) {
  // The rectangle grows outwards from the client area, so left may turn negative. With 4-pixel
  // side frames, a client width of 640 becomes -4 to 644, which is 648.
  RECT outer{0, 0, clientWidth, 0};
  AdjustWindowRect(outer, GetWindowStyle(Main()), false);
  return outer.right - outer.left;
}

void SetMenuTitles(const char* const (&titles)[5], bool shortTitles) {
  ShellState& s = TheShellState();
  ViewerState& v = TheViewerState();
  // Unchanged titles need no menu edits or redraw.
  if (v.shortTitles == shortTitles) return;
  v.shortTitles = shortTitles;
  for (UINT position = 0; position < 5; ++position) {
    ModifyMenu(s.mainMenu, position, MF_BYPOSITION | MF_POPUP, titles[position]);
  }
  // The titles change even while another menu is attached; the bar is redrawn only when the main
  // menu is the one showing.
  if (GetMenu(Main()) == s.mainMenu) DrawMenuBar(Main());
}

// Short titles for a window narrower than the full titles need.
void ChooseMenuTitles(int windowWidth) {
  if (TheViewerState().longMenuWidth > windowWidth) {
    UseShortMenuTitles();
  } else {
    UseLongMenuTitles();
  }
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
  ChooseMenuTitles(r.windowWidth);
  // A maximized window keeps its place and size; only its titles and scrolling follow the picture.
  if (!q.maximized) {
    // This order matters: PlaceWindow computes the target that MoveToTarget reads.
    PlaceWindow(r.windowWidth, r.windowHeight);
    MoveToTarget(r.windowWidth, r.windowHeight);
  }
  SetScrollPosition(0, 0);
  SetScrollMaximum(r.maxX, r.maxY);
  RECT client;
  // The client area is read after the move and the new scroll ranges, so the pages match the final
  // size.
  GetClientRect(Main(), client);
  // A page is a quarter of the client area, 200 for a width of 800. A direction with no scroll
  // range keeps its previous page.
  SetPages(r.maxX > 0 ? client.right / 4 : TheViewerState().hPage,
           r.maxY > 0 ? client.bottom / 4 : TheViewerState().vPage);
}

void FitEmpty() {
  if (!IsZoomed(Main()) && TheSettings().autoResize == 1) {
    PlaceWindow(kEmptyWidth, kEmptyHeight);
    MoveToTarget(kEmptyWidth, kEmptyHeight);
  }
  RECT outer;
  // The window may not have been resized above, so its actual width decides the titles.
  GetWindowRect(Main(), outer);
  ChooseMenuTitles(outer.right - outer.left);
}

}  // namespace

FitMetrics CurrentFitMetrics() {
  FitMetrics m;
  RECT outer{0, 0, 0, 0};
  // Adjusting an empty rectangle leaves just the frame: left and top come out negated, right and
  // bottom as they are.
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
  // shortMenuWidth is an outer width, so the side frames come off. The floor of 0 covers a width
  // not yet measured.
  m.minClientWidth = std::max(0, TheViewerState().shortMenuWidth - m.frameLeft - m.frameRight);
  // A few rows under the menu, whatever its font.
  m.minClientHeight = 2 * m.menu;
  return m;
}

void FitWindowToPicture() {
  ShellState& s = TheShellState();
  ViewerState& v = TheViewerState();
  // Resizing and restoring can send messages that lead back here; the guard turns such a nested
  // call into a no-op.
  if (v.fitGuard) return;
  v.fitGuard = 1;
  RECT outer;
  GetWindowRect(Main(), outer);
  v.targetX = outer.left;
  v.targetY = outer.top;
  s.fitInProgress = 1;
  if (IsIconic(Main())) {
    if (TheSettings().popupIcon == 0) {
      // This early exit must clear both flags itself, or every later fit would return at the
      // guard.
      s.fitInProgress = 0;
      v.fitGuard = 0;
      return;
    }
    ShowWindow(Main(), SW_RESTORE);
  }
  SetScrollPosition(0, 0);
  // The old picture's scroll range is dropped before the new size is worked out.
  SetScrollMaximum(0, 0);
  const DIBImage& picture = MainPicture();
  if (picture.HasPicture()) {
    FitPicture(picture);
  } else {
    FitEmpty();
  }
  s.fitInProgress = 0;
  InvalidateRect(Main(), nullptr, true);
  v.fitGuard = 0;
  // The hook runs after the guard is cleared, so a fit it starts is not refused.
  RunHook(TheShellHooks().showToolbar);
}

void MeasureMenuWidths() {
  ViewerState& v = TheViewerState();
  // This measures the main menu with whatever titles it has now, so it must still carry the full
  // ones.
  v.longMenuWidth = WindowWidthFor(GetMenuBarWidth(TheShellState().mainMenu));
  HMENU shortMenu = LoadMenu(menu::kShortTitles);
  v.shortMenuWidth = WindowWidthFor(GetMenuBarWidth(shortMenu));
  // The short menu was loaded only to be measured.
  DestroyMenu(shortMenu);
}

void UseShortMenuTitles() { SetMenuTitles(kShortTitles, true); }
void UseLongMenuTitles() { SetMenuTitles(kLongTitles, false); }

void PlaceWindow(int ww, int wh) {
  ViewerState& v = TheViewerState();
  // The current target goes in and the placed one replaces it, so successive calls build on each
  // other.
  POINT at = PlacementFor(TheSettings().posMode, {v.targetX, v.targetY}, ww, wh, CurrentFitMetrics());
  v.targetX = at.x;
  v.targetY = at.y;
}
