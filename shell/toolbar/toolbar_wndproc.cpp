// TOOLBARWNDPROC: clicks on the buttons, the title strip and the caption button; the timer
// that abandons clicks the window lost and times the legend. LEGENDWNDPROC paints the legend.
#include "platform/graphics.h"
#include "settings/settings.h"
#include "shell/shell_state.h"
#include "shell/toolbar/toolbar.h"
#include "shell/toolbar/toolbar_buttons.h"
#include "shell/toolbar/toolbar_state.h"

namespace {

constexpr int kCollapseBoxRight = 14;
constexpr COLORREF kLegendInk = RGB(0, 0, 255);

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The right and lower edges are outside: a button at x = 10 takes 10 to 33, and 34 belongs to its
// neighbour. The index may also be kCaptionButton, which has a position of its own.
bool Inside(int index, POINT p) {
  POINT b = TheToolbarState().positions[size_t(index)];
  return p.x >= b.x && p.x < b.x + kButtonWidth && p.y >= b.y && p.y < b.y + kButtonHeight;
}

// Searches the bar's buttons alone; the caption button is tested separately while the toolbar is
// collapsed.
int ButtonAt(POINT p) {
  for (int i = 0; i < kBarButtons; ++i) {
    if (Inside(i, p)) return i;
  }
  return kNoButton;
}

bool Holds(HWND hwnd) { return GetCapture() == hwnd; }

void Press(HWND hwnd, POINT p, bool right) {
  ToolbarState& t = TheToolbarState();
  // A second mouse button pressed during a click is ignored, so pressedIndex and pressedWithRight
  // keep describing the first press.
  if (t.pressInProgress) return;
  int i = ButtonAt(p);
  // kNoButton must be tested first: as -1 it would index far outside `disabled`.
  if (i == kNoButton || t.disabled[size_t(i)] || (right && !TakesRightButton(i))) return;
  // With the capture held, the release arrives here even when the mouse has left the toolbar, so
  // the button can be raised again.
  SetCapture(hwnd);
  t.pressed[size_t(i)] = 1;
  RedrawToolbarButton(i, true);
  t.pressInProgress = 1;
  t.pressedIndex = i;
  t.pressedWithRight = right;
}

void ToggleJpegSetup() {
  Settings& settings = TheSettings();
  // Swaps 0 and 1; the setting must hold one of the two.
  settings.jpegDecompressionSetup = 1 - settings.jpegDecompressionSetup;
  SetToolbarJpegButton(settings.jpegDecompressionSetup);
}

// Ends the click that Press began, provided the same mouse button is let go. The button is raised
// first, and the command follows only if the mouse is still over it.
void Release(POINT p, bool right) {
  ToolbarState& t = TheToolbarState();
  if (!t.pressInProgress || (t.pressedWithRight != 0) != right) return;
  int i = t.pressedIndex;
  // pressedIndex keeps its old value, so it means something only while pressInProgress is set.
  t.pressInProgress = 0;
  ReleaseCapture();
  t.pressed[size_t(i)] = 0;
  RedrawToolbarButton(i, false);
  if (!Inside(i, p)) return;  // released elsewhere: the click is abandoned
  HWND main = TheShellState().mainWindow;
  if (!right) {
    // Posted rather than sent, so the command runs from the message loop after this click has been
    // dealt with.
    PostMessage(main, WM_USER, WPARAM(ToolbarButtonAt(i).command), 0);
  } else if (i == kJpegButton) {
    ToggleJpegSetup();
  } else {
    PostMessage(main, WM_USER, WPARAM(RightButtonCommand(i)), 0);
  }
}

// The title strip: the small box collapses the toolbar, the rest moves it to the other side.
void StripClick(POINT p) {
  ToolbarState& t = TheToolbarState();
  if (p.x <= kCollapseBoxRight) {
    HideToolbar();
    // Set after HideToolbar and before PlaceToolbar, so that PlaceToolbar works with these values
    // whatever HideToolbar did to them.
    t.wantedVisible = 1;
    t.collapsed = 1;
  } else {
    t.onLeft = !t.onLeft;
  }
  PlaceToolbar();
}

// While collapsed, a press anywhere in the window counts as the caption button. Otherwise y = 9
// still belongs to the title strip and y = 10 is the first row for the buttons.
void LeftDown(HWND hwnd, POINT p) {
  ToolbarState& t = TheToolbarState();
  if (t.locked) return;
  if (t.collapsed) {
    t.captionButtonDown = 1;
    RedrawToolbarButton(kCaptionButton, true);
    SetCapture(hwnd);
  } else if (p.y > kTitleStrip) {
    Press(hwnd, p, false);
  } else {
    StripClick(p);
  }
}

void LeftUp(HWND hwnd, POINT p) {
  ToolbarState& t = TheToolbarState();
  // LeftDown takes no capture for the title strip, a disabled button or a spot between buttons, so
  // the release after such a press has nothing to finish.
  if (!Holds(hwnd)) return;
  if (t.locked) {
    ReleaseCapture();
  } else if (t.collapsed) {
    t.captionButtonDown = 0;
    RedrawToolbarButton(kCaptionButton, false);
    ReleaseCapture();
    // Letting go outside the caption button leaves the toolbar collapsed.
    if (Inside(kCaptionButton, p)) {
      t.collapsed = 0;
      PlaceToolbar();
    }
  } else {
    Release(p, false);
  }
}

// While a button is held it looks pressed only with the mouse over it. Just the drawing changes;
// the stored flags stay as the press set them until the release.
void MouseMove(HWND hwnd, POINT p) {
  ToolbarState& t = TheToolbarState();
  if (!Holds(hwnd)) return;
  if (t.collapsed) {
    RedrawToolbarButton(kCaptionButton, Inside(kCaptionButton, p));
  } else if (t.pressInProgress) {
    RedrawToolbarButton(t.pressedIndex, Inside(t.pressedIndex, p));
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  // BeginPaint also validates the window; without it WM_PAINT would keep coming back.
  HDC dc = BeginPaint(hwnd, ps);
  PaintToolbar(dc);
  EndPaint(hwnd, ps);
}

}  // namespace

LRESULT TOOLBARWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ToolbarState& t = TheToolbarState();
  switch (message) {
    case WM_LBUTTONDOWN:
      HideLegend();
      LeftDown(hwnd, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      HideLegend();
      LeftUp(hwnd, PointOf(lParam));
      return 0;
    case WM_RBUTTONDOWN:
      HideLegend();
      if (!t.locked && !t.collapsed) Press(hwnd, PointOf(lParam), true);
      return 0;
    case WM_RBUTTONUP:
      HideLegend();
      if (!t.locked && !t.collapsed) Release(PointOf(lParam), true);
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(hwnd, PointOf(lParam));
      return 0;
    case WM_MOUSEACTIVATE:
      // The click is still delivered, but the toolbar does not become the active window.
      return MA_NOACTIVATE;
    case WM_TIMER:
      if (wParam == kToolbarTimer) ToolbarTimerTick();
      return 0;
    case WM_PAINT:
      Paint(hwnd);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT LEGENDWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, ps);
      RECT r;
      GetClientRect(hwnd, r);
      dc->FrameRect(r, RGB(0, 0, 0));  // the legend's one-pixel border
      dc->SetTextColor(kLegendInk);
      dc->SetBkOpaque(false);
      // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as
      // itself instead of underlining the next letter.
      dc->DrawText(TheToolbarState().legendText, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      EndPaint(hwnd, ps);
      return 0;
    }
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_DESTROY:
      // The timer belongs to the toolbar's window, not to the legend's, so it is stopped through
      // the toolbar's handle.
      KillTimer(TheToolbarState().toolbar, kToolbarTimer);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}
